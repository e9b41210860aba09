/*
 * A lock for tests whose other-copy answer is fixed at construction; every claim is counted.
 */
#pragma once

#include "platform/SingleInstance.h"

class FakeSingleInstance final : public SingleInstance
{
public:
    explicit FakeSingleInstance(bool otherCopyRuns = false)
        : m_otherCopyRuns(otherCopyRuns)
    {
    }
    bool claim() override
    {
        ++m_claims;
        // Held only with no other copy and a usable lock, while the return lets the program run
        // whenever no other copy runs.
        m_held = !m_otherCopyRuns && m_usable;
        return !m_otherCopyRuns;
    }
    bool held() const override { return m_held; }
    // The lock cannot be taken: claims let the program run without it.
    void makeUnusable() { m_usable = false; }
    int claims() const { return m_claims; }

private:
    bool m_otherCopyRuns;
    bool m_usable = true;
    bool m_held = false;
    int m_claims = 0;
};
