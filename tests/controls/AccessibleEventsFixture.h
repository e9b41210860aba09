#pragma once

// Records what the controls tell accessibility tools: the toolkit hands
// every event to one plain function, so the record is a single list for
// the test binary, cleared by each recorder.

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <vector>

struct AccessibleEventRecord
{
    QPointer<QObject> object;
    QAccessible::Event type;
    QAccessible::State changed;
};

class AccessibleEvents
{
public:
    AccessibleEvents()
    {
        records().clear();
        QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }
    ~AccessibleEvents()
    {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    // How many events of this type reached the object.
    int count(const QObject* object, QAccessible::Event type) const
    {
        int n = 0;
        for (const auto& r : records())
            n += r.object == object && r.type == type ? 1 : 0;
        return n;
    }
    // The state flags of the object's state change events, merged.
    QAccessible::State stateChanges(const QObject* object) const
    {
        QAccessible::State merged;
        for (const auto& r : records())
            if (r.object == object && r.type == QAccessible::StateChanged) {
                merged.pressed |= r.changed.pressed;
                merged.selected |= r.changed.selected;
                merged.readOnly |= r.changed.readOnly;
            }
        return merged;
    }
    void clear() { records().clear(); }

private:
    static std::vector<AccessibleEventRecord>& records()
    {
        static std::vector<AccessibleEventRecord> list;
        return list;
    }
    static void record(QAccessibleEvent* event)
    {
        QAccessible::State changed;
        if (event->type() == QAccessible::StateChanged)
            changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        records().push_back({ event->object(), event->type(), changed });
    }
};
