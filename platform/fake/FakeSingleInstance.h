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
        return !m_otherCopyRuns;
    }
    int claims() const { return m_claims; }

private:
    bool m_otherCopyRuns;
    int m_claims = 0;
};
