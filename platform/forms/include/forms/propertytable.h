#pragma once
// A control's saved properties as one table: each row names a property, its default,
// how to read it from the control and how to set it. InitProperties, ReadProperties and
// WriteProperties all walk the same rows, so a default is written once and reading and
// writing cannot drift apart.
//
// A row without a default is always saved, and a bag that lacks it leaves the control's
// current value. Rows marked SetDefault are set to their default by InitProperties.
// A control that writes its properties in another order than it reads them names that
// order once (SaveOrder).
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/font.h"
#include "forms/propertybag.h"
#include "rt/error.h"
#include "rt/variant.h"

namespace forms {

namespace detail {
template <class V>
V FromVariant(const rt::Variant& v) {
  if constexpr (std::is_same_v<V, bool>) return v.ToBoolean();
  else if constexpr (std::is_same_v<V, int16_t>) return v.ToInteger();
  else if constexpr (std::is_same_v<V, int32_t>) return v.ToLong();
  else if constexpr (std::is_same_v<V, float>) return v.ToSingle();
  else if constexpr (std::is_same_v<V, std::string>) return v.ToText();
  else if constexpr (std::is_same_v<V, std::shared_ptr<StdFont>>) return FontFromVariant(v);
  else static_assert(sizeof(V) == 0, "no conversion from a variant");
}
template <class V>
rt::Variant ToVariant(const V& v) {
  if constexpr (std::is_same_v<V, std::shared_ptr<StdFont>>) return FontVariant(v);
  else return rt::Variant(v);
}
}  // namespace detail

// Whether InitProperties sets a row to its default.
enum class OnInit { Leave, SetDefault };

template <class C>
class PropertyTable {
 public:
  struct Row {
    std::string name;
    // The default for this control (a font may default to the host's); none: always saved.
    std::function<std::optional<rt::Variant>(const C&)> defaultOf;
    std::function<rt::Variant(const C&)> get;
    std::function<void(C&, const rt::Variant&)> set;
    OnInit init = OnInit::Leave;
    // Read from a bag without it: the control's current value, not the default.
    bool readKeepsCurrent = false;
    // Written whatever its value, though a bag without it reads as the default.
    bool writeAlways = false;
  };

  // A row of values of type V with a fixed default.
  template <class V>
  PropertyTable& Add(std::string name, V def, std::function<V(const C&)> get, std::function<void(C&, V)> set,
                     OnInit init = OnInit::Leave) {
    rt::Variant d = detail::ToVariant<V>(def);
    return AddRow(std::move(name), [d](const C&) { return std::optional<rt::Variant>(d); }, std::move(get),
                  std::move(set), init);
  }
  // A row whose default depends on the control (the host's font, say).
  template <class V>
  PropertyTable& AddWithDefaultOf(std::string name, std::function<V(const C&)> defaultOf,
                                  std::function<V(const C&)> get, std::function<void(C&, V)> set) {
    return AddRow(
        std::move(name), [defaultOf](const C& c) { return std::optional<rt::Variant>(detail::ToVariant<V>(defaultOf(c))); },
        std::move(get), std::move(set), OnInit::Leave);
  }
  // A row written against a fixed default, which a bag without it leaves at the control's
  // current value.
  template <class V>
  PropertyTable& AddKeepingCurrent(std::string name, V def, std::function<V(const C&)> get,
                                   std::function<void(C&, V)> set) {
    Add<V>(std::move(name), std::move(def), std::move(get), std::move(set));
    rows_.back().readKeepsCurrent = true;
    return *this;
  }
  // A row read against a fixed default but saved whatever its value.
  template <class V>
  PropertyTable& AddAlwaysWritten(std::string name, V def, std::function<V(const C&)> get,
                                  std::function<void(C&, V)> set) {
    Add<V>(std::move(name), std::move(def), std::move(get), std::move(set));
    rows_.back().writeAlways = true;
    return *this;
  }
  // A row with no default: always saved; a bag without it keeps the current value.
  template <class V>
  PropertyTable& AddAlwaysSaved(std::string name, std::function<V(const C&)> get, std::function<void(C&, V)> set) {
    return AddRow(std::move(name), [](const C&) { return std::optional<rt::Variant>(); }, std::move(get),
                  std::move(set), OnInit::Leave);
  }

  // A row built by hand: a value type, default or setter that the typed rows cannot say
  // (a whole number saved against a fractional default, say).
  PropertyTable& Add(Row row) {
    rows_.push_back(std::move(row));
    return *this;
  }
  // The order in which Write saves the rows: every row's name, once each (else a logic
  // error when the table is made).
  PropertyTable& SaveOrder(const std::vector<std::string>& names) {
    std::vector<size_t> order;
    for (const std::string& n : names) {
      size_t i = 0;
      while (i < rows_.size() && rows_[i].name != n) ++i;
      if (i == rows_.size() || std::find(order.begin(), order.end(), i) != order.end())
        throw std::logic_error("save order names an unknown or repeated property: " + n);
      order.push_back(i);
    }
    if (order.size() != rows_.size()) throw std::logic_error("save order leaves out a property");
    saveOrder_ = std::move(order);
    return *this;
  }

  // Sets the SetDefault rows to their defaults, in table order.
  void Init(C& c) const {
    for (const Row& r : rows_)
      if (r.init == OnInit::SetDefault)
        if (auto d = r.defaultOf(c)) r.set(c, *d);
  }
  // Sets every row from the bag, in table order.
  void Read(C& c, const PropertyBag& bag) const {
    for (const Row& r : rows_) ReadRow(r, c, bag);
  }
  // Read, for a control that goes on past a value it cannot take: a row whose value
  // fails to convert or to set raises nothing and the next row is read.
  void ReadSkippingFailures(C& c, const PropertyBag& bag) const {
    for (const Row& r : rows_) {
      try {
        ReadRow(r, c, bag);
      } catch (const rt::RuntimeError&) {
      }
    }
  }
  // Writes every row to the bag, in the save order (table order when none is named); a
  // value equal to its default is left out.
  void Write(const C& c, PropertyBag& bag) const {
    for (size_t k = 0; k < rows_.size(); ++k) {
      const Row& r = rows_[saveOrder_.empty() ? k : saveOrder_[k]];
      if (r.writeAlways) bag.WriteProperty(r.name, r.get(c));
      else if (auto d = r.defaultOf(c)) bag.WriteProperty(r.name, r.get(c), *d);
      else bag.WriteProperty(r.name, r.get(c));
    }
  }

  const std::vector<Row>& Rows() const { return rows_; }

 private:
  template <class V>
  PropertyTable& AddRow(std::string name, std::function<std::optional<rt::Variant>(const C&)> defaultOf,
                        std::function<V(const C&)> get, std::function<void(C&, V)> set, OnInit init) {
    rows_.push_back(Row{std::move(name), std::move(defaultOf),
                        [get](const C& c) { return detail::ToVariant<V>(get(c)); },
                        [set](C& c, const rt::Variant& v) { set(c, detail::FromVariant<V>(v)); }, init, false,
                        false});
    return *this;
  }

  static void ReadRow(const Row& r, C& c, const PropertyBag& bag) {
    auto d = r.readKeepsCurrent ? std::nullopt : r.defaultOf(c);
    r.set(c, bag.ReadProperty(r.name, d ? *d : r.get(c)));
  }

  std::vector<Row> rows_;
  std::vector<size_t> saveOrder_;
};

}  // namespace forms
