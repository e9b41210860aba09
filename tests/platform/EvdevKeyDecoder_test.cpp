#include "platform/KeyStateSource.h"
#include "platform/linux/EvdevKeyDecoder.h"
#include "platform/linux/KeyStateWords.h"

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <string>
#include <vector>

namespace {

constexpr int Pressed = -32767; // down, pressed since the last query
constexpr int Held = -32768; // down
constexpr int Up = 0;
constexpr int Q = 'Q';
constexpr int Two = '2';

// A layout of its own, so the decoding is tested apart from xkb: X keycode
// = evdev code + 8.
EvdevKeyDecoder::KeyMap testMap()
{
    EvdevKeyDecoder::KeyMap map {};
    map[KEY_Q + 8] = Q;
    map[KEY_2 + 8] = Two;
    map[KEY_LEFTCTRL + 8] = VirtualKey::Control;
    map[KEY_RIGHTCTRL + 8] = VirtualKey::Control;
    map[KEY_LEFTALT + 8] = VirtualKey::Menu;
    map[KEY_LEFTMETA + 8] = VirtualKey::LeftWin;
    map[KEY_RIGHTMETA + 8] = VirtualKey::RightWin;
    return map;
}

struct Step
{
    enum Action {
        Event, // device, code, value
        Start, // device found holding codes
        Dropped, // SYN_DROPPED on device, then it holds codes
        Unplug, // device
        Apply, // the tick's apply; value: whether events remain
        Query, // code is the virtual key, value the word expected
    } action;
    int device = 1;
    int code = 0;
    int value = 0;
    std::vector<int> codes = {};
};

Step ev(int device, int code, int value) { return { Step::Event, device, code, value }; }
Step start(int device, std::vector<int> codes) { return { Step::Start, device, 0, 0, std::move(codes) }; }
Step dropped(int device, std::vector<int> codes) { return { Step::Dropped, device, 0, 0, std::move(codes) }; }
Step unplug(int device) { return { Step::Unplug, device }; }
Step apply(bool remain = false) { return { Step::Apply, 0, 0, remain }; }
Step query(int virtualKey, int word) { return { Step::Query, 0, virtualKey, word }; }

struct DecoderCase
{
    const char* name;
    std::vector<Step> steps;
};

class EvdevKeyDecoderTest : public testing::TestWithParam<DecoderCase>
{
};

TEST_P(EvdevKeyDecoderTest, GivesTheWordsOfTheEventStream)
{
    KeyStateWords words;
    EvdevKeyDecoder decoder(words);
    decoder.setKeyMap(testMap());
    int index = 0;
    for (const Step& step : GetParam().steps) {
        switch (step.action) {
        case Step::Event:
            decoder.keyEvent(step.device, step.code, step.value);
            break;
        case Step::Start:
            decoder.addDevice(step.device, step.codes);
            break;
        case Step::Dropped:
            decoder.resync(step.device, step.codes);
            break;
        case Step::Unplug:
            decoder.removeDevice(step.device);
            break;
        case Step::Apply:
            EXPECT_EQ(words.apply(), step.value != 0) << "step " << index;
            break;
        case Step::Query:
            EXPECT_EQ(words.query(step.code), step.value) << "step " << index << ", key " << step.code;
            break;
        }
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, EvdevKeyDecoderTest,
    testing::Values(
        DecoderCase { "PressIsNewlyPressedThenHeld",
            { ev(1, KEY_Q, 1), apply(), query(Q, Pressed), query(Q, Held) } },
        DecoderCase { "EachAutoRepeatIsANewPress",
            { ev(1, KEY_Q, 1), apply(), query(Q, Pressed), query(Q, Held), ev(1, KEY_Q, 2), apply(),
                query(Q, Pressed), ev(1, KEY_Q, 2), ev(1, KEY_Q, 2), apply(), query(Q, Pressed),
                query(Q, Held) } },
        DecoderCase { "ReleaseClearsTheDownBit",
            { ev(1, KEY_Q, 1), apply(), query(Q, Pressed), ev(1, KEY_Q, 0), apply(), query(Q, Up) } },
        DecoderCase { "ATapBetweenTwoTicksIsSeenOverTwo",
            { ev(1, KEY_Q, 1), ev(1, KEY_Q, 0), apply(true), query(Q, Pressed), apply(), query(Q, Up) } },
        DecoderCase { "AKeyHeldOnTwoKeyboardsStaysDownUntilBothLetGo",
            { ev(1, KEY_Q, 1), ev(2, KEY_Q, 1), apply(), query(Q, Pressed), ev(1, KEY_Q, 0), apply(),
                query(Q, Held), ev(2, KEY_Q, 2), apply(), query(Q, Pressed), ev(2, KEY_Q, 0), apply(),
                query(Q, Up) } },
        DecoderCase { "AReleaseOfAKeyTheOtherKeyboardHoldsIsIgnored",
            { ev(1, KEY_Q, 1), apply(), query(Q, Pressed), ev(2, KEY_Q, 0), apply(), query(Q, Held) } },
        DecoderCase { "DroppedEventsReleaseAKeyLetGoMeanwhile",
            { ev(1, KEY_Q, 1), apply(), query(Q, Pressed), dropped(1, {}), apply(), query(Q, Up) } },
        DecoderCase { "DroppedEventsPressAKeyPressedMeanwhile",
            { ev(1, KEY_LEFTCTRL, 1), apply(), query(VirtualKey::Control, Pressed),
                dropped(1, { KEY_LEFTCTRL, KEY_Q }), apply(), query(Q, Pressed),
                query(VirtualKey::Control, Held) } },
        DecoderCase { "DroppedEventsKeepAKeyStillHeldDown",
            { ev(1, KEY_Q, 1), apply(), query(Q, Pressed), dropped(1, { KEY_Q }), apply(), query(Q, Held),
                ev(1, KEY_Q, 0), apply(), query(Q, Up) } },
        DecoderCase { "AModifierPressedAfterTheCharacterKeyIsNewlyPressedAtTheNextRepeat",
            { ev(1, KEY_2, 1), apply(), query(Two, Pressed), query(VirtualKey::LeftWin, Up),
                ev(1, KEY_LEFTMETA, 1), ev(1, KEY_2, 2), apply(), query(Two, Pressed),
                query(VirtualKey::LeftWin, Pressed) } },
        DecoderCase { "LeftAndRightWinAreTwoKeys",
            { ev(1, KEY_LEFTMETA, 1), ev(1, KEY_RIGHTMETA, 1), apply(), query(VirtualKey::LeftWin, Pressed),
                query(VirtualKey::RightWin, Pressed), ev(1, KEY_LEFTMETA, 0), apply(),
                query(VirtualKey::LeftWin, Up), query(VirtualKey::RightWin, Held) } },
        DecoderCase { "LeftAndRightCtrlAreOneKey",
            { ev(1, KEY_LEFTCTRL, 1), ev(1, KEY_RIGHTCTRL, 1), apply(), query(VirtualKey::Control, Pressed),
                ev(1, KEY_LEFTCTRL, 0), apply(), query(VirtualKey::Control, Held), ev(1, KEY_RIGHTCTRL, 0),
                apply(), query(VirtualKey::Control, Up) } },
        DecoderCase { "AKeyHeldBeforeStartIsDownButNotPressed",
            { start(1, { KEY_LEFTMETA }), apply(), query(VirtualKey::LeftWin, Held), ev(1, KEY_Q, 1), apply(),
                query(Q, Pressed), query(VirtualKey::LeftWin, Held), ev(1, KEY_LEFTMETA, 0), apply(),
                query(VirtualKey::LeftWin, Up) } },
        DecoderCase { "AnUnpluggedKeyboardLetsGoOfItsKeys",
            { ev(1, KEY_Q, 1), ev(2, KEY_2, 1), apply(), query(Q, Pressed), query(Two, Pressed), unplug(1),
                apply(), query(Q, Up), query(Two, Held) } },
        DecoderCase { "KeysBeyondTheXKeycodesAndUnknownValuesAreIgnored",
            { ev(1, 300, 1), ev(1, -1, 1), ev(1, KEY_Q, 7), apply(), query(Q, Up) } }),
    [](const testing::TestParamInfo<DecoderCase>& row) { return std::string(row.param.name); });

} // namespace
