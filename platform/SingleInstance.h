#pragma once

// Tells whether this is the only running copy of the program. The claim is
// held until the process ends, however it ends.
class SingleInstance
{
public:
    virtual ~SingleInstance() = default;

    // True when no other copy holds the claim; this copy holds it from now.
    virtual bool claim() = 0;
};
