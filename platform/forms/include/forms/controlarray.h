#pragma once
// A control array: controls of one name told apart by a 16-bit index. Indexes may have
// gaps; naming an index that holds no element raises the run time's control-array error
// (340). Each element knows its name and index (its extender's Name and Index). The
// elements are widgets owned by their parent widget; the array only finds them.
#include <QObject>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/extender.h"
#include "forms/text.h"
#include "rt/error.h"

namespace forms {

inline constexpr int32_t kControlArrayElementMissing = 340;
inline constexpr int32_t kCantUnloadDesignElement = 362;
[[noreturn]] void RaiseControlArrayElementMissing(int32_t index);
[[noreturn]] void RaiseCantUnloadDesignElement();

template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const std::string& Name() const { return name_; }

  // Makes the widget element `index`. 360 when the index is taken already.
  T* Add(int16_t index, T* element) {
    if (elements_->count(index)) rt::Raise(360, "", "Object already loaded");
    element->setObjectName(ToQString(name_));
    element->setProperty(detail::kIndexProperty, QVariant(static_cast<int>(index)));
    (*elements_)[index] = element;
    // An element deleted by its parent leaves the array with it, also when the array
    // itself has gone first.
    std::weak_ptr<Map> weak = elements_;
    QObject* key = element;
    QObject::connect(element, &QObject::destroyed, [weak, index, key] {
      if (auto map = weak.lock()) {
        auto it = map->find(index);
        if (it != map->end() && static_cast<QObject*>(it->second) == key) map->erase(it);
      }
    });
    return element;
  }
  // Unloads element `index`: it is deleted. 340 when there is none.
  void Remove(int32_t index) {
    T* e = Item(index);
    elements_->erase(static_cast<int16_t>(index));
    loaded_.erase(static_cast<int16_t>(index));
    delete e;
  }

  // Keeps the lowest element's present values as the array's design: elements loaded
  // from now on copy them, whatever the lowest element shows by then.
  void KeepDesign() {
    const T* lowest = Item(LBound());
    design_ = std::make_shared<T>();
    design_->setGeometry(lowest->geometry());
    CopyDesign(*lowest, *design_);
  }

  // Loads element `index` at run time: a hidden copy of the design (KeepDesign), or of the
  // lowest element as it stands when none was kept, on the lowest element's parent, in
  // its design place, with its looks (CopyDesign for the element's class says which).
  // 360 when the index is taken; 340 when there is no element to copy or the index is
  // beyond 16 bits.
  T* Load(int32_t index) {
    if (index < INT16_MIN || index > INT16_MAX) RaiseControlArrayElementMissing(index);
    T* lowest = Item(LBound());
    if (elements_->count(static_cast<int16_t>(index))) rt::Raise(360, "", "Object already loaded");
    const T& from = design_ ? *design_ : *lowest;
    T* e = new T(lowest->parentWidget());
    e->setVisible(false);
    e->setGeometry(from.geometry());
    CopyDesign(from, *e);
    Add(static_cast<int16_t>(index), e);
    loaded_.insert(static_cast<int16_t>(index));
    return e;
  }
  // Unloads an element loaded at run time; an element made at design time cannot be
  // unloaded (362), and an index without an element is 340.
  void Unload(int32_t index) {
    Item(index);
    if (!loaded_.count(static_cast<int16_t>(index))) RaiseCantUnloadDesignElement();
    Remove(index);
  }

  // Element `index`; 340 when there is none (also for an index beyond 16 bits).
  T* Item(int32_t index) const {
    auto it = index < INT16_MIN || index > INT16_MAX ? elements_->end() : elements_->find(static_cast<int16_t>(index));
    if (it == elements_->end()) RaiseControlArrayElementMissing(index);
    return it->second;
  }
  T& operator()(int32_t index) const { return *Item(index); }
  bool Exists(int32_t index) const {
    return index >= INT16_MIN && index <= INT16_MAX && elements_->count(static_cast<int16_t>(index)) != 0;
  }

  int16_t Count() const { return static_cast<int16_t>(elements_->size()); }
  // Lowest and highest index; 0 for an empty array.
  int16_t LBound() const { return elements_->empty() ? 0 : elements_->begin()->first; }
  int16_t UBound() const { return elements_->empty() ? 0 : elements_->rbegin()->first; }
  std::vector<int16_t> Indexes() const {
    std::vector<int16_t> v;
    for (auto& [i, e] : *elements_) v.push_back(i);
    return v;
  }
  // Elements in index order.
  auto begin() const { return elements_->begin(); }
  auto end() const { return elements_->end(); }

 private:
  using Map = std::map<int16_t, T*>;
  std::string name_;
  std::shared_ptr<Map> elements_ = std::make_shared<Map>();
  std::set<int16_t> loaded_;
  // Shared, so an array of a class declared but not defined can still be a member.
  std::shared_ptr<T> design_;
};

}  // namespace forms
