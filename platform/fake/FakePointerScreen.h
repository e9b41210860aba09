/*
 * A pointer screen for tests whose geometry is whatever rectangle the test passed in or last set.
 */
#pragma once

#include "platform/PointerScreen.h"

class FakePointerScreen final : public PointerScreen
{
public:
    explicit FakePointerScreen(QRect geometry)
        : m_geometry(geometry)
    {
    }
    QRect geometry() const override { return m_geometry; }
    void setGeometry(QRect geometry) { m_geometry = geometry; }

private:
    QRect m_geometry;
};
