// Opens the App Shortcuts page's drop-down over a long application list:
// the same skinned combo box and title model as the page, on the display
// the program would use. Prints the time from the click's showPopup() to
// the list shown and painted, and the CPU time it took, for each opening.
//   combo_popup_bench [applications, default 32768] [openings, default 15]
#include "apps/AppListModel.h"
#include "apps/AppTitleModel.h"
#include "controls/SkinComboBox.h"
#include "controls/StatusLine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

class SilentStatus final : public StatusLine
{
public:
    void setStatus(const std::string&) override { }
};

double cpuMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::stoi(argv[1]) : 32768;
    const int openings = argc > 2 ? std::stoi(argv[2]) : 15;

    SilentStatus status;
    AppListModel apps(status);
    for (int n = 0; n < count; ++n) {
        const std::string name
            = "Program number " + std::to_string(n) + (n % 7 == 0 ? " with a longer title" : "");
        apps.addApp(name, "/usr/bin/program" + std::to_string(n), "");
    }
    QWidget window;
    window.resize(442, 333);
    auto* combo = new SkinComboBox(&window, QColor(64, 64, 64));
    combo->setGeometry(16, 32, 297, 21);
    combo->setModel(new AppTitleModel(apps, combo));
    combo->setCurrentIndex(count / 2);
    window.show();
    while (!window.isVisible())
        QApplication::processEvents();
    QApplication::processEvents();

    std::vector<double> wall, cpu;
    for (int i = 0; i < openings; ++i) {
        QElapsedTimer clock;
        const double cpuBefore = cpuMs();
        clock.start();
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        while (!popup->isVisible())
            QApplication::processEvents();
        combo->view()->viewport()->repaint();
        QApplication::processEvents();
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - cpuBefore);
        combo->hidePopup();
        QApplication::processEvents();
    }
    std::printf("applications %d, openings %d\n", count, openings);
    std::printf("open ms:  median %.1f  min %.1f  max %.1f\n", median(wall),
        *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()));
    std::printf("CPU ms:   median %.1f  min %.1f  max %.1f\n", median(cpu),
        *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()));
    return 0;
}
