/*
 * Keeps settings as name and text pairs, searched in order without regard to case, and converts a
 * control's StoredProperty list to and from them. Reading parses each stored text by the type of
 * the property's default; writing formats only the values that differ from it.
 */
#include "controls/PropertyBag.h"

#include <algorithm>

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QString>> entries)
{
    // Goes through write, so a name repeated here keeps its first place and its last value.
    for (const auto& [name, text] : entries)
        write(name, text);
}

std::optional<QString> PropertyBag::value(const QString& name) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
        [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == m_entries.end())
        return std::nullopt;
    return it->second;
}

void PropertyBag::write(const QString& name, const QString& value)
{
    for (auto& entry : m_entries) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            // The entry keeps the spelling of the name it was first written with.
            entry.second = value;
            return;
        }
    }
    m_entries.emplace_back(name, value);
}

std::vector<QString> PropertyBag::names() const
{
    std::vector<QString> result;
    result.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        result.push_back(entry.first);
    return result;
}

namespace {

std::optional<StoredProperty::Value> parse(const QString& text, const StoredProperty::Value& like)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (std::holds_alternative<QString>(like))
        return StoredProperty::Value(text);
    if (std::holds_alternative<int>(like)) {
        const int number = trimmed.toInt(&ok);
        return ok ? std::optional<StoredProperty::Value>(number) : std::nullopt;
    }
    // A boolean reads from True or False in any case, or from any whole number: " -1 " gives true,
    // "0" false, and "yes" nothing, so the default applies.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return StoredProperty::Value(true);
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return StoredProperty::Value(false);
    const int number = trimmed.toInt(&ok);
    return ok ? std::optional<StoredProperty::Value>(number != 0) : std::nullopt;
}

QString format(const StoredProperty::Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<int>(&value))
        return QString::number(*number);
    return std::get<bool>(value) ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

namespace StoredProperties {

void read(const PropertyBag& bag, const std::vector<StoredProperty>& properties)
{
    for (const auto& property : properties) {
        std::optional<StoredProperty::Value> value;
        if (const auto text = bag.value(property.name))
            value = parse(*text, property.defaultValue);
        // Every property is set, so a member changed before reading returns to its default when
        // its entry is absent.
        property.set(value.value_or(property.defaultValue));
    }
}

void write(PropertyBag& bag, const std::vector<StoredProperty>& properties)
{
    for (const auto& property : properties) {
        const auto value = property.get();
        if (value != property.defaultValue)
            bag.write(property.name, format(value));
    }
}

} // namespace StoredProperties
