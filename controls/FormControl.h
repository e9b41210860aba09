#pragma once

#include "controls/UserControl.h"
#include "controls/WindowDrag.h"

#include <QPointF>

#include <memory>

class QLabel;
class QMouseEvent;
class WindowOps;

// The title bar of every borderless window: a light-blue bar with a centred
// white caption, by which the user drags the window, a close cross raising
// FormClose and two optional images, an always-on-top switch and a
// show-in-tray arrow raising FormShowInTray. AlwaysOnTop() switches the
// holding window between topmost and normal.
class FormControl : public UserControl
{
    Q_OBJECT

public:
    // The window operations act on the window that holds the control; by
    // default they go to the window manager.
    explicit FormControl(QWidget* parent = nullptr, WindowOps* windowOps = nullptr);
    ~FormControl() override;

    static inline const QString defaultCaption = QStringLiteral("Sample form control by MARROWVANE");

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool Systray_Button() const { return m_systrayButton; }
    void setSystray_Button(bool visible);
    bool AlwaysOnTop_Button() const { return m_alwaysOnTopButton; }
    void setAlwaysOnTop_Button(bool visible);

    // Toggles the holding window between topmost and normal, starting from
    // normal, and shows the switch image pushed in while on top.
    void AlwaysOnTop();
    bool onTop() const { return m_onTop; }

    // Image positions in twips, relative to the control.
    QPointF alwaysOnTopPosition() const { return m_alwaysOnTopPos; }
    QPointF rightArrowPosition() const { return m_rightArrowPos; }
    QPointF crossPosition() const { return m_crossPos; }

signals:
    void FormClose();
    void FormShowInTray();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    QLabel* addImage(const char* name, const QImage& glyph, const QString& toolTip);
    void layoutElements();
    void setCaptionText(const QString& text);
    void place(QLabel* image, QPointF& position, QPointF to);
    void startDrag(const QMouseEvent& press);
    void dragMoved(const QMouseEvent& move);
    void imagePressed(QObject* image);
    void imageReleased(QObject* image);

    std::unique_ptr<WindowOps> m_ownWindowOps;
    WindowOps& m_windowOps;
    QLabel* m_titleBar;
    QLabel* m_captionLabel;
    QLabel* m_alwaysOnTopImage;
    QLabel* m_rightArrow;
    QLabel* m_cross;
    QString m_caption = defaultCaption;
    bool m_systrayButton = false;
    bool m_alwaysOnTopButton = false;
    bool m_onTop = false;
    WindowDrag m_drag;
    QPointF m_alwaysOnTopPos;
    QPointF m_rightArrowPos;
    QPointF m_crossPos;
};
