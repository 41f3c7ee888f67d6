/*
 * Derives study texts from an example by replacing whole pieces of lines through Edited. The
 * studies build on one another: No_Practical_Bed_Study edits the result of Pig_Iron_Silicon_Study.
 * The replacements written here are as long as what they replace, so the columns of the study
 * lines stay in place.
 */
#include "support/pivot_studies.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace meltora::testing {
namespace {

// The study with its one occurrence of utf8_from replaced.
std::string Edited(const std::string& study, const std::string& utf8_from,
                   const std::string& utf8_to) {
  std::string edited = study;
  // The study holds ANSI bytes, so the UTF-8 literal is converted before the search.
  const std::string from = Ansi(utf8_from);
  const std::size_t at = edited.find(from);
  // EXPECT lets the test go on: a text not found fails the test and leaves the study unchanged.
  EXPECT_NE(at, std::string::npos) << utf8_from;
  EXPECT_EQ(edited.find(from, at + 1), std::string::npos) << utf8_from;
  if (at != std::string::npos) edited.replace(at, from.size(), Ansi(utf8_to));
  return edited;
}

}  // namespace

std::string Pig_Iron_Silicon_Study(const std::string& example) {
  std::string study = example;
  study = Edited(study, "$_RSi  Teneur en silicium des retours (%)               :  2.10",
                 "$_RSi  Teneur en silicium des retours (%)               :  1.80");
  study = Edited(study, "$_XSi  SILICIUM de la fonte (%)                         :  2.10",
                 "$_XSi  SILICIUM de la fonte (%)                         :  1.80");
  study = Edited(study, "$_M Ferro-silicium 75                   1800.0",
                 "$_M Ferro-silicium 75                   2200.0");
  return Edited(study, "$_Nf FERRAILLES                        0.8500",
                "$_Nf FERRAILLES                        0.0000");
}

std::string No_Practical_Bed_Study(const std::string& example) {
  return Edited(Pig_Iron_Silicon_Study(example),
                "$_M Bocages mécaniques                   360.0           *       300.0",
                "$_M Bocages mécaniques                   360.0           *         0.0");
}

std::string With_Reference(const std::string& study, const std::string& utf8_name) {
  std::string marked = study;
  // Clears every mark first, so one mark remains and a line already marked is found below. Index 4
  // of "\n$_Mr" is the r.
  for (std::size_t at = 0; (at = marked.find("\n$_Mr", at)) != std::string::npos; ++at) {
    marked[at + 4] = ' ';
  }
  return Edited(marked, "\n$_M " + utf8_name, "\n$_Mr" + utf8_name);
}

}  // namespace meltora::testing
