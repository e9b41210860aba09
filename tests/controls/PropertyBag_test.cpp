/*
 * Tests PropertyBag and StoredProperties. PropertyBag is a name-to-text store whose lookups ignore
 * case and whose names keep their first order. StoredProperties reads a list of typed members from
 * a bag and writes them back. Members supplies that list: each entry binds a text, bool or int
 * member to a stored name and a default, and its setter is wrapped to log the read order. A read
 * applies each entry in list order and uses the default when a name is absent or its text does not
 * parse; a write skips members still at their default.
 */
#include "controls/PropertyBag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three members of the three stored kinds, as a control keeps them.
struct Members
{
    QString caption = QStringLiteral("unset");
    bool visible = false;
    int count = -7;
    std::vector<QString> readOrder;

    // The list is built anew for each read or write, and the wrapped setters capture this, so the
    // Members object must outlive the list.
    std::vector<StoredProperty> properties()
    {
        std::vector<StoredProperty> list {
            StoredProperty::member(QStringLiteral("Caption"), QStringLiteral("Default"), caption),
            StoredProperty::member(QStringLiteral("Percent_Visible"), true, visible),
            StoredProperty::member(QStringLiteral("MaxLength"), 0, count),
        };
        for (auto& property : list) {
            // The old setter is captured by value before property.set is replaced, so the wrapper
            // logs the name and then calls that setter rather than itself.
            property.set = [this, name = property.name, set = property.set](const StoredProperty::Value& v) {
                readOrder.push_back(name);
                set(v);
            };
        }
        return list;
    }
};

TEST(PropertyBag, NamesMatchWithoutRegardToCaseAndKeepTheirOrder)
{
    PropertyBag bag { { QStringLiteral("Caption"), QStringLiteral("a") },
        { QStringLiteral("Max"), QStringLiteral("5") } };
    EXPECT_EQ(bag.value(QStringLiteral("CAPTION")), QStringLiteral("a"));
    EXPECT_FALSE(bag.value(QStringLiteral("Min")).has_value());
    // Writing under another case updates the existing entry, keeping its first spelling and its
    // place.
    bag.write(QStringLiteral("caption"), QStringLiteral("b"));
    EXPECT_EQ(bag.names(), std::vector<QString>({ QStringLiteral("Caption"), QStringLiteral("Max") }));
    EXPECT_EQ(bag.value(QStringLiteral("Caption")), QStringLiteral("b"));
}

TEST(StoredProperties, ReadTakesEachInOrderWithDefaultsWhenAbsent)
{
    Members members;
    StoredProperties::read(PropertyBag {}, members.properties());
    EXPECT_EQ(members.readOrder,
        std::vector<QString>(
            { QStringLiteral("Caption"), QStringLiteral("Percent_Visible"), QStringLiteral("MaxLength") }));
    EXPECT_EQ(members.caption, QStringLiteral("Default"));
    EXPECT_TRUE(members.visible);
    EXPECT_EQ(members.count, 0);
}

struct ReadCase
{
    std::string name;
    QString storedName;
    QString text;
    QString caption;
    bool visible;
    int count;
};

class StoredRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(StoredRead, ParsesTheStoredText)
{
    const ReadCase& c = GetParam();
    Members members;
    StoredProperties::read(PropertyBag { { c.storedName, c.text } }, members.properties());
    EXPECT_EQ(members.caption, c.caption);
    EXPECT_EQ(members.visible, c.visible);
    EXPECT_EQ(members.count, c.count);
}

// The stored text is kept exactly, spaces included, and an empty text counts as a value, not an
// absence. A bool reads 0 and false as false, any other number as true, and takes its default for
// other words; an int that does not parse also takes its default.
INSTANTIATE_TEST_SUITE_P(Table, StoredRead,
    testing::Values(ReadCase { "TextAsStored", "caption", " Exit ", " Exit ", true, 0 },
        ReadCase { "EmptyTextIsAValue", "Caption", "", "", true, 0 },
        ReadCase { "BooleanZeroIsFalse", "PERCENT_VISIBLE", "0", "Default", false, 0 },
        ReadCase { "BooleanMinusOneIsTrue", "Percent_Visible", "-1", "Default", true, 0 },
        ReadCase { "BooleanWordFalse", "Percent_Visible", "false", "Default", false, 0 },
        ReadCase { "BooleanOtherNumberIsTrue", "Percent_Visible", "2", "Default", true, 0 },
        ReadCase { "BooleanGarbageTakesDefault", "Percent_Visible", "maybe", "Default", true, 0 },
        ReadCase { "Integer", "maxlength", "2", "Default", true, 2 },
        ReadCase { "IntegerGarbageTakesDefault", "MaxLength", "two", "Default", true, 0 }),
    [](const auto& row) { return row.param.name; });

TEST(StoredProperties, WriteLeavesOutDefaultsAndKeepsOrder)
{
    Members members;
    StoredProperties::read(PropertyBag {}, members.properties());
    // Right after a read of an empty bag every member holds its default, so nothing is written.
    PropertyBag untouched;
    StoredProperties::write(untouched, members.properties());
    EXPECT_TRUE(untouched.isEmpty());

    members.count = 1;
    members.caption = QStringLiteral("Set");
    members.visible = false;
    PropertyBag bag;
    StoredProperties::write(bag, members.properties());
    EXPECT_EQ(bag.names(),
        std::vector<QString>(
            { QStringLiteral("Caption"), QStringLiteral("Percent_Visible"), QStringLiteral("MaxLength") }));
    EXPECT_EQ(bag.value(QStringLiteral("Percent_Visible")), QStringLiteral("0"));
    EXPECT_EQ(bag.value(QStringLiteral("MaxLength")), QStringLiteral("1"));

    Members copy;
    // Reading the written bag into fresh members gives back the changed values.
    StoredProperties::read(bag, copy.properties());
    EXPECT_EQ(copy.caption, members.caption);
    EXPECT_EQ(copy.visible, members.visible);
    EXPECT_EQ(copy.count, members.count);
}

} // namespace
