#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The stored settings of one control on its window: named text values,
// names matched without regard to case, kept in the order they were written.
class PropertyBag
{
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QString>> entries);

    std::optional<QString> value(const QString& name) const;
    // Replaces a value stored under the same name (any case) in place.
    void write(const QString& name, const QString& value);
    // Names in the order they were first written.
    std::vector<QString> names() const;
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::vector<std::pair<QString, QString>> m_entries;
};

// One stored property of a control: its stored name, its default, and how
// to reach the member it is read into and written from.
struct StoredProperty
{
    using Value = std::variant<QString, bool, int>;

    QString name;
    Value defaultValue;
    std::function<Value()> get;
    std::function<void(const Value&)> set;

    // A property kept in a plain member of type QString, bool or int.
    template <typename T> static StoredProperty member(const QString& name, T defaultValue, T& member)
    {
        return { name, Value(std::move(defaultValue)), [&member] { return Value(member); },
            [&member](const Value& value) { member = std::get<T>(value); } };
    }
};

// The read and write rules shared by every control: reading takes each
// property in the given order, with its default when it is absent or cannot
// be parsed; writing stores them in the same order, leaving out those equal
// to their default. Booleans are stored as numbers, -1 for True and 0 for
// False, and read from any number (non-zero is True) or from True/False.
namespace StoredProperties {
void read(const PropertyBag& bag, const std::vector<StoredProperty>& properties);
void write(PropertyBag& bag, const std::vector<StoredProperty>& properties);
} // namespace StoredProperties
