/*
 * Builds the App Shortcuts page and ties its combo box to the application list model in both
 * directions. The model's rowsChanged signal refills the titles, and its selected signal shows one
 * application's path, hotkey and icon. A user pick in the combo box goes back to the model through
 * selectApp. Signal blockers stop the page's own changes to the combo box from reaching that
 * handler. The list buttons and the search button only pass their clicks on to the editor and
 * search commands, and showing the page selects the last application.
 */
#include "core/pages/AppsPage.h"

#include "apps/AppListEditor.h"
#include "apps/AppSearch.h"
#include "apps/AppTitleModel.h"
#include "apps/ProgramIcon.h"
#include "controls/CommandButton.h"
#include "controls/TextBox.h"
#include "core/pages/PageBinding.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageControls.h"
#include "settings/SettingsPages.h"

#include <QComboBox>
#include <QLabel>

using namespace PageControls;
using namespace PageBinding;

AppsPage::AppsPage(QWidget* parent, ProgramIcons& icons)
    : Page(parent)
    , m_icons(icons)
{
    // Positions and sizes are in twips inside the page. The icon starts empty and is drawn by
    // showSelected once an application is selected.
    picAppIcon = image(this, QPixmap(), 800, 280, 480, 480);
    comboApp = dropDownList(this, 1800, 360, 2055, 345, QColor(0, 0, 128));
    label(this, QStringLiteral("File Path : "), 530, 1110);
    txtAppPath = textBox(this, QString(), 1440, 1080, 3135);
    // The path and hotkey boxes are display-only. Only showSelected and showRows write them, never
    // the user.
    txtAppPath->setEnabled(false);
    label(this, QStringLiteral("Shortcut Key : "), 230, 1720);
    txtAppKey = textBox(this, QString(), 1440, 1680, 3135);
    txtAppKey->setEnabled(false);
    cmdAppAddNew = commandButton(this, QStringLiteral("Add New"), 240, 2400, 1335);
    cmdAppEdit = commandButton(this, QStringLiteral("Edit"), 1800, 2400, 1335);
    cmdAppRemove = commandButton(this, QStringLiteral("Remove"), 3360, 2400, 1335);
    cmdAppSearch
        = commandButton(this, QStringLiteral("Automatically search and add programs"), 240, 3000, 4455);
}

void AppsPage::bind(const SettingsPages& models)
{
    AppListModel& model = models.apps;
    // Kept for shown(), which has no other way to reach the model, so bind must run before the
    // page is first shown.
    m_model = &model;
    auto* titles = new AppTitleModel(model, comboApp);
    {
        // Setting a model can move the current index, and the blocker keeps that change silent.
        const QSignalBlocker quiet(comboApp);
        comboApp->setModel(titles);
    }
    // Runs after the rows change: it refreshes the titles and puts the combo box back on the
    // model's selection. That selection may be -1, which leaves no item current. The hotkey is
    // shown again only when a row is selected.
    auto showRows = [this, &model, titles] {
        const QSignalBlocker quiet(comboApp);
        titles->refresh();
        comboApp->setCurrentIndex(model.selectedApp());
        if (model.selectedApp() >= 0)
            showText(txtAppKey, model.txtAppKey());
    };
    // The selected application's path, hotkey and icon; none selected
    // clears them.
    auto showSelected = [this, &model](int n) {
        // Blocked so that moving the combo box to row n does not call selectApp with n again from
        // the handler below.
        const QSignalBlocker quiet(comboApp);
        comboApp->setCurrentIndex(n);
        showText(txtAppPath, model.appPath(n));
        showText(txtAppKey, model.appKey(n));
        DrawProgramIcon(*picAppIcon, model.appPath(n), m_icons);
    };
    // Shows the present state once before connecting, because the signals only report later
    // changes.
    showRows();
    if (model.selectedApp() >= 0)
        showSelected(model.selectedApp());
    QObject::connect(&model, &AppListModel::rowsChanged, this, showRows);
    QObject::connect(&model, &AppListModel::selected, this, showSelected);
    // A user pick goes to the model. An index of -1, as when the box is cleared, is ignored, so
    // the model keeps its selection.
    QObject::connect(comboApp, &QComboBox::currentIndexChanged, this, [&model](int n) {
        if (n >= 0)
            model.selectApp(n);
    });
}

void AppsPage::connectCommands(const PageCommands& commands)
{
    AppListEditor& list = commands.appList;
    // The buttons hold no logic of their own; each click calls the matching editor or search
    // command.
    QObject::connect(cmdAppAddNew, &CommandButton::Click, [&list] { list.cmdAppAddNew_Click(); });
    QObject::connect(cmdAppEdit, &CommandButton::Click, [&list] { list.cmdAppEdit_Click(); });
    QObject::connect(cmdAppRemove, &CommandButton::Click, [&list] { list.cmdAppRemove_Click(); });
    AppSearch& search = commands.appSearch;
    QObject::connect(cmdAppSearch, &CommandButton::Click, [&search] { search.cmdAppSearch_Click(); });
}

// The page opens on the last application of the list.
std::string AppsPage::shown()
{
    // With an empty list nothing is selected and the fields keep what they show. With 5
    // applications, row 4 is selected.
    if (const int count = m_model->appCount(); count > 0)
        m_model->selectApp(count - 1);
    return "Add or remove application shortcuts.";
}
