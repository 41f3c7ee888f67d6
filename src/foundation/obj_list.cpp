/*
 * Keeps an ordered row of object pointers with a current position, edits it around that position,
 * and saves or reads it through the shared object file. The stored form is type code 11, the
 * element count, the circular flag, the attached object and then the elements. The caller of Load
 * has already read the type code, so Load starts at the count and creates the nested objects
 * through Factory. OwnsContents decides whether elements are destroyed with the list, while the
 * attached object has an ownership flag of its own.
 */
#include "foundation/obj_list.h"

#include "foundation/obj_factory.h"
#include "foundation/obj_file.h"
#include "output/print_output.h"
#include "platform/file_error.h"

namespace meltora {
namespace {

// Lists nest in stored files; a corrupted file must not recurse without end.
constexpr int kMaxNesting = 64;
int load_depth = 0;

// Counts the Load calls in progress across nested lists; the destructor lowers the count on
// whichever return path Load takes.
struct Depth_Guard {
  Depth_Guard() { ++load_depth; }
  ~Depth_Guard() { --load_depth; }
};

}  // namespace

Obj_List::Obj_List(Obj_Factory* factory) : Obj_Base(factory), attached_(new Obj_Base()) {}

Obj_List::~Obj_List() {
  Release_Items();
  if (attached_owned_) delete attached_;
}

std::unique_ptr<Obj_List> Obj_List::CreateFromFile(Obj_Factory* factory, const std::string& path,
                                                   bool whole, bool sealed) {
  auto list = std::make_unique<Obj_List>(factory);
  list->Status = kStatusLoadFailed;
  if (path.empty()) return list;
  Obj_File& file = Obj_File::Shared();
  file.Open(path, Obj_File::kRead, *list);
  if (list->Status != kStatusOk) return list;
  // Open has set the status to 0, so failure is assumed again; a file that starts with another
  // type code then ends with status 3.
  list->Status = kStatusLoadFailed;
  if (sealed && !file.Unseal()) {
    Set_File_Error(kErrorDamaged);
    file.Discard();
    return list;
  }
  std::uint16_t code = 0;
  if (file.Read_U16(code) && code == 11) {
    if (whole) {
      list->Load();
    } else {
      // The stored list is loaded apart and its elements are moved over. A failed load leaves it
      // empty, so Append does nothing and only the status is passed on.
      Obj_List stored(factory);
      stored.Load();
      list->Status = stored.GetStatus();
      list->Append(stored, true);
    }
  }
  // Close reports into a separate object so that it cannot overwrite the result of the load.
  Obj_Base closing;
  file.Close(closing);
  return list;
}

void Obj_List::Release_Items() {
  if (OwnsContents) {
    for (Obj_Base* e : items_) delete e;
  }
  items_.clear();
  index_ = 0;
}

void Obj_List::Reset() {
  Release_Items();
  Replace_Attached(new Obj_Base(), true);
  circular_ = true;
}

// Installing the object already attached must return early, or it would be deleted and then kept;
// its ownership flag stays unchanged in that case.
void Obj_List::Replace_Attached(Obj_Base* object, bool owned) {
  if (object == attached_) return;
  if (attached_owned_) delete attached_;
  attached_ = object;
  attached_owned_ = owned;
}

Obj_Base* Obj_List::Current() { return index_ > 0 ? items_[index_ - 1] : nullptr; }

void Obj_List::First() { index_ = items_.empty() ? 0 : 1; }

void Obj_List::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  attached_->Print(line_width, width, decimals);
  for (const Obj_Base* e : items_) {
    e->Print(line_width, width, decimals);
    Print_Line_End();
  }
}

bool Obj_List::LoadFromBuffer(const std::uint8_t* buffer, std::size_t size) {
  return index_ > 0 ? items_[index_ - 1]->LoadFromBuffer(buffer, size) : false;
}

const void* Obj_List::DataPtr() const { return index_ > 0 ? items_[index_ - 1]->DataPtr() : nullptr; }

void Obj_List::StoreToBuffer(std::uint8_t* buffer) const {
  if (index_ > 0) items_[index_ - 1]->StoreToBuffer(buffer);
}

void Obj_List::Assign(const Obj_Base&) { Status = kStatusWrongClass; }

std::unique_ptr<Obj_Base> Obj_List::NewOfType(Type_Code code) const {
  if (code == 11) return std::make_unique<Obj_List>(Factory);
  return std::make_unique<Obj_Base>();
}

void Obj_List::Store() {
  Status = kStatusStoreFailed;
  if (items_.empty()) {
    Status = kStatusOk;
    return;
  }
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(11)) return;
  if (!file.Write_I32(GetCount()) || !file.Write_U8(circular_ ? 1 : 0)) return;
  attached_->Store();
  if (attached_->GetStatus() != kStatusOk) return;
  for (Obj_Base* e : items_) {
    e->Store();
    if (e->GetStatus() != kStatusOk) return;
  }
  Status = kStatusOk;
  First();
}

// Reset runs before the header is judged, so a failed load leaves an empty list, not the old
// contents. A count of 5 needs at least 10 bytes left in the file, which stops a damaged count
// before anything is created.
void Obj_List::Load() {
  Status = kStatusLoadFailed;
  Depth_Guard depth;
  Obj_File& file = Obj_File::Shared();
  std::int32_t count = 0;
  const bool read = file.Read_I32(count);
  Reset();
  // Every element record takes at least its 2-byte type code.
  if (!read || count < 0 || static_cast<std::size_t>(count) * 2 > file.Bytes_Left() ||
      load_depth > kMaxNesting || Factory == nullptr) {
    return;
  }
  std::uint8_t circular = 1;
  if (!file.Read_U8(circular)) return;
  circular_ = circular != 0;
  auto read_object = [&]() -> std::unique_ptr<Obj_Base> {
    std::uint16_t code = 0;
    if (!file.Read_U16(code)) return nullptr;
    auto object = Factory->NewOfType(code);
    object->Load();
    if (object->GetStatus() != kStatusOk) return nullptr;
    return object;
  };
  auto attached = read_object();
  if (!attached) return;
  SetAttached(attached.release());
  for (std::int32_t i = 0; i < count; ++i) {
    auto element = read_object();
    if (!element) {
      Release_Items();
      // InsertAfter sets Status to 0 for each element it adds, so the failure must be set again
      // here.
      Status = kStatusLoadFailed;
      return;
    }
    // Each inserted element becomes current, so the next one goes behind it and the stored order
    // is kept.
    InsertAfter(element.release(), false);
  }
  Status = kStatusOk;
  First();
}

namespace {

// True when the file opens and its first record is a list.
bool Holds_List(const std::string& path) {
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  file.Open(path, Obj_File::kRead, outcome);
  if (outcome.GetStatus() != kStatusOk) return false;
  std::uint16_t code = 0;
  const bool list = file.Read_U16(code) && code == 11;
  file.Close(outcome);
  return list;
}

}  // namespace

// With a stored list A, B and this list C, the file is rewritten as A, B, C and this list keeps
// its own elements. The stored list is read and its file closed before the same path is opened for
// writing, since both go through the shared file object.
std::uint8_t Obj_List::SaveToFile(const std::string& path, bool replace, bool sealed) {
  if (path.empty() || items_.empty()) return kStatusOk;
  Obj_File& file = Obj_File::Shared();
  std::unique_ptr<Obj_List> combined;
  if (!replace && Holds_List(path)) {
    auto stored = CreateFromFile(Factory, path, true, sealed);
    // A list that cannot be read is kept rather than replaced by this one alone.
    if (stored->GetStatus() != kStatusOk) return kStatusLoadFailed;
    if (stored->GetCount() > 0) {
      // Append inserts after the current element and Load leaves the first one current, so the
      // list must move to its end first.
      stored->Last();
      stored->Append(*this, false);
      combined = std::move(stored);
    }
  }
  Obj_List& to_write = combined ? *combined : *this;
  Obj_Base outcome;
  file.Open(path, Obj_File::kWrite, outcome);
  to_write.Store();
  if (to_write.GetStatus() != kStatusOk) {
    file.Discard();  // the old file stays as it was
    return kStatusStoreFailed;
  }
  if (sealed) file.Seal();
  file.Close(outcome);
  return outcome.GetStatus();
}

void Obj_List::PrintCurrent(std::uint8_t line_width, std::uint8_t width,
                            std::uint8_t decimals) const {
  if (index_ > 0) items_[index_ - 1]->Print(line_width, width, decimals);
}

Obj_Base* Obj_List::Copy_Of(const Obj_Base& element) const {
  std::unique_ptr<Obj_Base> copy =
      Factory != nullptr ? Factory->NewOfType(element.TypeCode()) : element.NewOfType(element.TypeCode());
  copy->Assign(element);
  copy->GetStatus();
  return copy.release();
}

// pos is the number of elements that stay in front of the new one. With element 3 current,
// InsertAfter passes 3 and the index becomes 4; InsertBefore passes 2 and the index stays 3, which
// is now the new element. The first element of an empty list gets index 1 either way.
void Obj_List::Insert_At(std::size_t pos, Obj_Base* element, bool copy, bool after) {
  Status = kStatusOk;
  Obj_Base* stored = copy ? Copy_Of(*element) : element;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), stored);
  if (items_.size() == 1) {
    index_ = 1;
  } else if (after) {
    ++index_;
  }
}

void Obj_List::InsertAfter(Obj_Base* element, bool copy) {
  Insert_At(static_cast<std::size_t>(index_), element, copy, true);
}

void Obj_List::InsertBefore(Obj_Base* element, bool copy) {
  Insert_At(index_ > 0 ? static_cast<std::size_t>(index_ - 1) : 0, element, copy, false);
}

void Obj_List::Append(Obj_List& source, bool move) {
  if (source.items_.empty()) return;
  if (!move) {
    // Copies are gathered in a temporary list and then moved, so both modes share the insertion
    // code below and the source stays unchanged.
    Obj_List copies(source.Factory);
    copies.circular_ = source.circular_;
    for (const Obj_Base* e : source.items_) copies.InsertAfter(const_cast<Obj_Base*>(e), true);
    copies.SetAttached(Copy_Of(*source.attached_));
    Append(copies, true);
    return;
  }
  // An empty list also takes over the attached object, circular flag and factory of the source. A
  // list with elements keeps its own, and the source's attached object is released if owned.
  if (items_.empty()) {
    items_ = std::move(source.items_);
    Replace_Attached(source.attached_, source.attached_owned_);
    // The source gets a fresh attached object, because the old one now belongs here and must not
    // be deleted twice.
    source.attached_ = new Obj_Base();
    source.attached_owned_ = true;
    circular_ = source.circular_;
    Factory = source.Factory;
    // The elements now belong to this list: the source keeps no say over them.
    if (!source.OwnsContents) OwnsContents = false;
  } else {
    // The elements go in behind the current one: with 2 of 3 current, they land between the second
    // and the third.
    items_.insert(items_.begin() + index_, source.items_.begin(), source.items_.end());
    source.Replace_Attached(new Obj_Base(), true);
  }
  source.items_.clear();
  source.index_ = 0;
  First();
}

void Obj_List::DeleteCurrent() {
  if (index_ == 0) return;
  Obj_Base* e = items_[index_ - 1];
  items_.erase(items_.begin() + (index_ - 1));
  if (OwnsContents) delete e;
  // The index now names the element that followed the removed one. Removing the last element steps
  // back to the new last, or to 0 when none is left.
  if (index_ > GetCount()) index_ = GetCount();
}

Obj_Base* Obj_List::TakeCurrent() {
  if (index_ == 0) return nullptr;
  Obj_Base* e = items_[index_ - 1];
  items_.erase(items_.begin() + (index_ - 1));
  if (index_ > GetCount()) index_ = GetCount();
  return e;
}

void Obj_List::ShareFrom(const Obj_List* source) {
  if (source == nullptr) return;
  // Reset must come before OwnsContents is cleared, so that elements owned until now are still
  // destroyed. The source has to outlive its use here, since only pointers are taken.
  Reset();
  OwnsContents = false;
  circular_ = source->circular_;
  Replace_Attached(source->attached_, false);
  items_ = source->items_;
  First();
}

void Obj_List::Next() {
  if (index_ == 0) return;
  if (index_ < GetCount()) {
    ++index_;
  } else if (circular_) {
    index_ = 1;
  }
}

void Obj_List::Prev() {
  if (index_ == 0) return;
  if (index_ > 1) {
    --index_;
  } else if (circular_) {
    index_ = GetCount();
  }
}

void Obj_List::GoTo(std::int32_t n) {
  if (n >= 1 && n <= GetCount()) index_ = n;
}

// Skipping 3 from element 4 of 5 in a circular list gives (4 - 1 + 3) % 5 + 1 = 2. Without
// wrapping, a skip past the end does nothing instead of stopping at the last element. The 64-bit
// sum cannot overflow for a large k.
void Obj_List::Skip(std::int32_t k) {
  if (index_ == 0 || k < 0 || (!circular_ && k > GetCount() - index_)) return;
  index_ = static_cast<std::int32_t>((static_cast<std::int64_t>(index_) - 1 + k) % GetCount()) + 1;
}

void Obj_List::Last() { index_ = GetCount(); }

void Obj_List::SetAttached(Obj_Base* object) {
  if (object == nullptr) {
    Replace_Attached(new Obj_Base(), true);
  } else {
    // The attached object is owned on the same terms as the elements at the time of this call.
    Replace_Attached(object, OwnsContents);
  }
}

Obj_Base* Obj_List::At(std::int32_t n) const {
  return n >= 1 && n <= GetCount() ? items_[n - 1] : nullptr;
}

}  // namespace meltora
