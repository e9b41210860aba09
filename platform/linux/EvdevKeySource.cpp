#include "platform/linux/EvdevKeySource.h"

#include "platform/linux/XkbKeyMap.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <libevdev/libevdev.h>
#include <libudev.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInput, "tallowick.keys.input", QtInfoMsg)

namespace {

// X keycodes stop at 255, evdev codes 8 lower.
constexpr int lastCode = 255 - 8;

bool isKeyboardNode(udev_device* device)
{
    const char* node = udev_device_get_devnode(device);
    const char* keyboard = udev_device_get_property_value(device, "ID_INPUT_KEYBOARD");
    return node && std::strncmp(node, "/dev/input/event", 16) == 0 && keyboard
        && std::strcmp(keyboard, "1") == 0;
}

std::vector<int> keysDown(libevdev* evdev)
{
    std::vector<int> codes;
    for (int code = 0; code <= lastCode; ++code)
        if (libevdev_get_event_value(evdev, EV_KEY, static_cast<unsigned>(code)) != 0)
            codes.push_back(code);
    return codes;
}

} // namespace

EvdevKeySource::EvdevKeySource()
{
    m_udev = udev_new();
    if (!m_udev) {
        qCWarning(lcInput) << "udev is not available: the keyboards cannot be found.";
        return;
    }
    m_decoder.setKeyMap(sessionKeyMap());
    startMonitor();
    enumerateKeyboards();
}

EvdevKeySource::~EvdevKeySource()
{
    while (!m_devices.empty())
        closeKeyboard(m_devices.begin()->first);
    m_monitorNotifier.reset();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void EvdevKeySource::enumerateKeyboards()
{
    udev_enumerate* enumerate = udev_enumerate_new(m_udev);
    if (!enumerate)
        return;
    udev_enumerate_add_match_subsystem(enumerate, "input");
    udev_enumerate_add_match_property(enumerate, "ID_INPUT_KEYBOARD", "1");
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        if (isKeyboardNode(device))
            openKeyboard(device);
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    qCDebug(lcInput) << "keyboards read:" << m_devices.size() << "not readable:" << m_unreadable;
}

void EvdevKeySource::startMonitor()
{
    // Subscribed before the enumeration, so a keyboard plugged in meanwhile
    // is not missed.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "input", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        qCDebug(lcInput) << "no udev monitor: keyboards plugged in later are not seen";
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        m_monitor = nullptr;
        return;
    }
    m_monitorNotifier
        = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
    connect(m_monitorNotifier.get(), &QSocketNotifier::activated, this, &EvdevKeySource::readMonitor);
}

void EvdevKeySource::readMonitor()
{
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(device);
        const char* node = udev_device_get_devnode(device);
        if (action && node && std::strcmp(action, "remove") == 0)
            closeKeyboard(node);
        else if (action && std::strcmp(action, "add") == 0 && isKeyboardNode(device))
            openKeyboard(device);
        udev_device_unref(device);
    }
    reportEvents();
}

void EvdevKeySource::openKeyboard(udev_device* device)
{
    const std::string node = udev_device_get_devnode(device);
    if (m_devices.count(node))
        return;
    Device opened;
    if (openDevice(node, opened) == OpenResult::Unreadable)
        ++m_unreadable;
    if (!opened.evdev)
        return;
    Device& entry = m_devices[node] = std::move(opened);
    entry.id = m_nextId++;
    m_decoder.addDevice(entry.id, keysDown(entry.evdev));
    qCDebug(lcInput) << "reading" << node.c_str() << entry.name.c_str();
}

// Opens the node into device, with a notifier of its own.
EvdevKeySource::OpenResult EvdevKeySource::openDevice(const std::string& node, Device& device)
{
    const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qCDebug(lcInput) << "cannot read" << node.c_str() << std::strerror(errno);
        return OpenResult::Unreadable;
    }
    libevdev* evdev = nullptr;
    const int rc = libevdev_new_from_fd(fd, &evdev);
    if (rc < 0) {
        qCDebug(lcInput) << "not an input device:" << node.c_str() << std::strerror(-rc);
        ::close(fd);
        return OpenResult::NoInputDevice;
    }
    device.fd = fd;
    device.evdev = evdev;
    const char* name = libevdev_get_name(evdev);
    device.name = name && *name ? name : node;
    device.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(device.notifier.get(), &QSocketNotifier::activated, this, [this, node] { readDevice(node); });
    return OpenResult::Opened;
}

void EvdevKeySource::releaseDevice(Device& device)
{
    if (!device.evdev)
        return;
    device.notifier.reset();
    libevdev_free(device.evdev);
    device.evdev = nullptr;
    ::close(device.fd);
    device.fd = -1;
}

void EvdevKeySource::closeKeyboard(const std::string& node)
{
    const auto found = m_devices.find(node);
    if (found == m_devices.end())
        return;
    releaseDevice(found->second);
    m_decoder.removeDevice(found->second.id);
    m_devices.erase(found);
    qCDebug(lcInput) << "keyboard gone:" << node.c_str();
}

void EvdevKeySource::readDevice(const std::string& node)
{
    const auto found = m_devices.find(node);
    if (found == m_devices.end() || !found->second.evdev)
        return;
    Device& device = found->second;
    input_event event {};
    int rc = 0;
    do {
        rc = libevdev_next_event(device.evdev, LIBEVDEV_READ_FLAG_NORMAL, &event);
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            // Events were lost: libevdev has read the device's state again.
            while (rc == LIBEVDEV_READ_STATUS_SYNC)
                rc = libevdev_next_event(device.evdev, LIBEVDEV_READ_FLAG_SYNC, &event);
            m_decoder.resync(device.id, keysDown(device.evdev));
            rc = LIBEVDEV_READ_STATUS_SUCCESS;
        } else if (rc == LIBEVDEV_READ_STATUS_SUCCESS && event.type == EV_KEY) {
            qCDebug(lcInput) << "key" << event.code << event.value;
            m_decoder.keyEvent(device.id, event.code, event.value);
        }
    } while (rc == LIBEVDEV_READ_STATUS_SUCCESS);
    if (rc == -EAGAIN)
        device.failedReads = 0;
    else
        readFailed(node, std::strerror(-rc));
    reportEvents();
}

// The keyboard stays in the list, its keys as they were, until the retry;
// its notifier rests meanwhile, as a file in error would report itself
// readable again and again.
void EvdevKeySource::readFailed(const std::string& node, const char* error)
{
    Device& device = m_devices.at(node);
    ++device.failedReads;
    if (device.failedReads > Retries) {
        qCWarning(lcInput) << "stopped reading" << node.c_str() << error;
        const std::string name = device.name;
        closeKeyboard(node);
        if (m_lostListener)
            m_lostListener(name);
        return;
    }
    qCDebug(lcInput) << "cannot read" << node.c_str() << error << "- trying again, time"
                     << device.failedReads;
    if (device.notifier)
        device.notifier->setEnabled(false);
    QTimer::singleShot(FirstRetryMs << (device.failedReads - 1), this, [this, node] { retryDevice(node); });
}

// The first retry reads the same file again, later ones open the device
// anew (its keys read afresh). A keyboard unplugged meanwhile is no longer
// in the list.
void EvdevKeySource::retryDevice(const std::string& node)
{
    const auto found = m_devices.find(node);
    if (found == m_devices.end())
        return;
    Device& device = found->second;
    if (device.failedReads == 1 && device.notifier) {
        device.notifier->setEnabled(true);
    } else {
        releaseDevice(device);
        if (openDevice(node, device) != OpenResult::Opened) {
            readFailed(node, "it cannot be opened");
            return;
        }
        m_decoder.resync(device.id, keysDown(device.evdev));
    }
    readDevice(node);
}

void EvdevKeySource::reportEvents()
{
    m_words.report(m_listener);
}

std::int16_t EvdevKeySource::GetAsyncKeyState(int virtualKey)
{
    return m_words.query(virtualKey);
}

bool EvdevKeySource::applyKeyEvents()
{
    return m_words.apply();
}

void EvdevKeySource::setKeyEventListener(std::function<void()> listener)
{
    m_listener = std::move(listener);
}

void EvdevKeySource::setKeyboardLostListener(std::function<void(const std::string& name)> listener)
{
    m_lostListener = std::move(listener);
}
