#pragma once

// The CD drive's tray: opens or closes it. May throw.
class CdTray
{
public:
    virtual ~CdTray() = default;
    virtual void SetCDDoor(bool open) = 0;
};

// Plays the video CD in the drive. May throw.
class VideoCdPlayer
{
public:
    virtual ~VideoCdPlayer() = default;
    virtual void PlayVideoCD() = 0;
};
