#pragma once

// Tells whether this is the only running copy of the program. The claim is
// held until the process ends, however it ends.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;

    // True when no other copy holds the claim; this copy holds it from now.
    // Also true when the claim cannot be taken at all (the lock is unusable):
    // the program then runs without one.
    virtual bool claim() = 0;

    // Whether this copy holds the claim. Without it another copy may be
    // running, whose files must be left alone.
    virtual bool held() const = 0;
};
