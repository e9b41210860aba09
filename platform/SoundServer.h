#pragma once

#include "platform/Mixer.h"
#include "platform/SoundDevices.h"

// The sound server: the default output's volume and the count of outputs,
// answered over one connection.
class SoundServer : public Mixer, public SoundDevices
{
};
