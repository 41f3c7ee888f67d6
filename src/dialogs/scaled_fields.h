#pragma once
// Edit fields that show a model value multiplied by a factor (100 for a fraction shown in
// percent), and optional values (-1 when not set) that go with a check box.
namespace meltora {

class Transfer_Rec;

void Show_Scaled(Transfer_Rec& rec, int i, int width, int decimals, double value,
                 double factor = 1.0);
// value := field i / factor; unchanged when the field does not hold a number.
void Read_Scaled(const Transfer_Rec& rec, int i, double& value, double factor = 1.0);

// Set (> 0): box checked and the value shown; otherwise box unchecked and the field empty.
void Show_Optional(Transfer_Rec& rec, int check, int i, int width, int decimals, double value,
                   double factor);
// Box checked: as Read_Scaled; unchecked: -1 whatever the field holds.
void Read_Optional(const Transfer_Rec& rec, int check, int i, double& value, double factor);

}  // namespace meltora
