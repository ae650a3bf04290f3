// SPDX-License-Identifier: MIT
// Loading, saving and applying the settings, creation and the close query of the settings window.
#include "settings_window/settings_window.h"

#include "build_config.h"
#include "clock/clock_window.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "base/random.h"
#include "base/time_source.h"
#include "settings/clock_settings.h"
#include "platform/data_locations.h"
#include "settings/ini_file.h"
#include "settings/value_forms.h"
#include "settings_window/settings_bindings.h"
#include "ui/prompts.h"
#include "ui/screen_bounds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScreen>
#include <algorithm>
#include <chrono>

namespace wendimore {

namespace {

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

// Where an edge at `start` goes when the extent behind it, now `extent` long, has grown by `growth`:
// back so that the growth ends no further past `workEnd` than the window did before, but not past
// `workStart`.
int pulledBack(int start, int extent, int growth, int workStart, int workEnd)
{
    const int back = std::clamp(start + extent - workEnd, 0, growth);
    return std::max(start - back, std::min(start, workStart));
}

// The window never opens smaller than the size at which its controls fit, whatever size was
// stored or came from the work area (a third of a small screen at 192 dpi cuts its captions). The
// growth does not carry it further off its work area: at 192 dpi a third of the way in leaves less
// room than the window needs.
void growToFit(QWidget *window, QSize inside, QSize frame)
{
    const QSize fitting = inside.expandedTo(window->minimumSizeHint());
    const QSize growth = fitting - inside;
    const QRect work = window->screen()->availableGeometry();
    const QPoint at = window->pos();
    window->move(pulledBack(at.x(), fitting.width() + frame.width(), growth.width(), work.left(),
                            work.left() + work.width()),
                 pulledBack(at.y(), fitting.height() + frame.height(), growth.height(), work.top(),
                            work.top() + work.height()));
    window->resize(fitting);
}

// The settings window's stored bounds are its outer bounds, frame included. Qt places a window by its
// frame but sizes it by its inside, and learns the frame only after the window manager has framed the
// shown window; this keeps the outer size across that moment and remembers the frame while hidden.
// The bounds stored are those of the normal state: a size the window manager gives a maximised or
// full-screen window, which is how a tiling compositor marks a window it tiles over the output
// (Sway), would bring the window back that large but not tiled on any other desktop.
class OuterBounds : public QObject {
public:
    static OuterBounds &of(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *kept = dynamic_cast<OuterBounds *>(child))
                return *kept;
        return *new OuterBounds(window);
    }

    QRect bounds() const { return imposed() ? m_normal : current(); }
    void setWidth(int w) { m_window->resize(w - m_frame.width(), m_window->height()); }
    void setHeight(int h) { m_window->resize(m_window->width(), h - m_frame.height()); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && m_window->isVisible())
            followFrame();
        // The state changes before the window manager's bounds for it arrive (the window manager
        // sets the state first), so the last normal bounds are still there to be kept.
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && !imposed())
            m_normal = current();
        return false;
    }

private:
    explicit OuterBounds(QWidget *window) : QObject(window), m_window(window), m_normal(current())
    {
        window->installEventFilter(this);
    }

    QRect current() const { return QRect(m_window->pos(), m_window->size() + m_frame); }
    bool imposed() const { return m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

    void followFrame()
    {
        const QSize frame = m_window->frameGeometry().size() - m_window->size();
        if (frame == m_frame)
            return;
        const QSize outer = m_window->size() + m_frame;
        m_frame = frame;
        growToFit(m_window, outer - frame, frame);
    }

    QWidget *m_window;
    QSize m_frame{0, 0}; // what the frame adds to the inside, as last seen while shown
    QRect m_normal;      // the outer bounds as last seen in the normal state
};

} // namespace

void TWendimoreForm::bindSettings()
{
    m_bindings = std::make_unique<SettingsBindings>();
    SettingsBindings &b = *m_bindings;
    // The clock's bounds and menu ticks are read from the clock window once it exists; loading
    // sets only the start-up values, which the clock window takes when it is created.
    const auto bound = [this](int (QRect::*edge)() const, void (QRect::*setEdge)(int)) {
        return HeldValue{Holder::ClockBounds,
                         [this, edge] {
                             const QRect now = Form2
                                 ? QRect(Form2->Left(), Form2->Top(), Form2->Width(), Form2->Height())
                                 : processValues().clockStartBounds;
                             return std::int64_t((now.*edge)());
                         },
                         [setEdge](std::int64_t v) { (processValues().clockStartBounds.*setEdge)(int(v)); }};
    };
    const auto tick = [this](MenuItem *item, bool ProcessValues::*atStart) {
        return HeldValue{
            Holder::MenuTick,
            [this, item, atStart] { return std::int64_t(Form2 ? item->ticked() : processValues().*atStart); },
            [atStart](std::int64_t v) { processValues().*atStart = v != 0; }};
    };
    b.bind("Left0", bound(&QRect::left, &QRect::moveLeft));
    b.bind("Top0", bound(&QRect::top, &QRect::moveTop));
    b.bind("Width0", bound(&QRect::width, &QRect::setWidth));
    b.bind("Height0", bound(&QRect::height, &QRect::setHeight));
    b.bind("Reverse1", CheckBox1);
    b.bind("Length1", SpinEdit11);
    b.bind("Width1", SpinEdit12);
    b.bind("Color1", Panel1);
    b.bind("Reverse2", CheckBox2);
    b.bind("Length2", SpinEdit21);
    b.bind("Width2", SpinEdit22);
    b.bind("Color2", Panel2);
    b.bind("Reverse3", CheckBox3);
    b.bind("Length3", SpinEdit31);
    b.bind("Width3", SpinEdit32);
    b.bind("Color3", Panel3);
    b.bind("Show4", CheckBox4);
    b.bind("Expand4", CheckBox41);
    b.bind("Length4", SpinEdit41);
    b.bind("Width4", SpinEdit42);
    b.bind("Color4", Panel4);
    b.bind("Show5", CheckBox5);
    b.bind("Show51", RadioButton51);
    b.bind("Show52", RadioButton52);
    b.bind("Show53", RadioButton53);
    b.bind("Width5", SpinEdit52);
    b.bind("Color5", Panel5);
    b.bind("Random7", CheckBox71);
    b.bind("Random71", SpinEdit71);
    b.bind("TransParent7", RadioButton72);
    b.bind("SetColor7", RadioButton73);
    b.bind("Color7", Panel7);
    b.bind("Brush8", RadioGroup8);
    b.bind("AlphaBlend62", CheckBox62);
    b.bind("AlphaBlendValue62", SpinEdit62);
    b.bind("AlphaBlend63", CheckBox63);
    b.bind("StayOnTop9", CheckBox91);
    b.bind("Square9", CheckBox92);
    b.bind("ShowHint9", CheckBox93);
    b.bind("ShowBoth9", tick(m_commands.showBoth, &ProcessValues::showBothAtStart));
    b.bind("Maximize9", tick(m_commands.maximize, &ProcessValues::maximizeAtStart));
    b.bind("LastPage1", PageControl1);
    b.bind("LastPage2", PageControl2);
    // A key left out or bound to the wrong kind of control would be lost silently at every save.
    if (const std::string wrong = b.mismatch(); !wrong.empty())
        qFatal("The settings window binds its settings wrongly:\n%s", wrong.c_str());
}

void TWendimoreForm::setWidth(int v) { resize(boundedWidth(v), height()); }

void TWendimoreForm::setHeight(int v) { resize(width(), boundedHeight(v)); }

void TWendimoreForm::FormCreate()
{
    limitToDesktop(this);
    seedRandom(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    setWindowTitle(QStringLiteral("Wendimore"));
    QApplication::setApplicationDisplayName(QStringLiteral("Wendimore"));
    // A file that cannot be read still gives the default face, as a missing one does; the save
    // never replaces it, since it reads the file first.
    loadAndApply(wendimore::GetAppIniFileName1(), true);
    Timer1Timer();
}

// On Linux a path is bytes that need not be UTF-8 (an old Latin-1 folder name); the conversion
// happens only at the edges, where a dialog hands us a name or a message shows one. The file layer
// takes UTF-8 on every system (on Windows, not the ANSI code page that Qt's file-name codec uses).
std::string TWendimoreForm::encodePath(const QString &path) { return path.toStdString(); }

QString TWendimoreForm::decodePath(const std::string &path) { return QString::fromStdString(path); }

QString TWendimoreForm::GetAppHomePathName1() const { return decodePath(wendimore::GetAppHomePathName1()); }

QString TWendimoreForm::GetAppIniFileName1() const { return decodePath(wendimore::GetAppIniFileName1()); }

bool TWendimoreForm::loadAndApply(const std::string &fileName, bool defaultsWhenUnreadable)
{
    QStringList errors;
    m_loading = true;
    const bool read = LoadSettings(fileName, errors);
    if (!read && defaultsWhenUnreadable)
        LoadSettings(std::string(), errors);
    if (read || defaultsWhenUnreadable)
        ApplySettings();
    m_loading = false;
    for (const QString &error : errors)
        prompts().error(error);
    return read;
}

bool TWendimoreForm::LoadSettings(const std::string &fileName, QStringList &errors)
{
    // An empty name stands for no file at all: every key takes its default.
    const Expected<IniFile> loaded = fileName.empty() ? Expected<IniFile>(IniFile()) : IniFile::load(fileName);
    OuterBounds &outer = OuterBounds::of(this);
    if (!loaded) {
        errors += QString::fromStdString(loaded.error());
        return false;
    }
    const IniFile &ini = *loaded;
    const std::string_view position = kSectionPosition;

    // Each value takes effect before the next key is read: Width defaults to the Left just set.
    if (!isVisible()) {
        setLeft(readInteger(ini, position, "Left", workArea().width() / 3));
        outer.setWidth(readInteger(ini, position, "Width", x()));
        setTop(readInteger(ini, position, "Top", workArea().height() / 3));
        outer.setHeight(readInteger(ini, position, "Height", y()));
    }

    for (LoadStep step : kLoadSteps) {
        for (const SettingDef &def : kOptionSettings) {
            if (def.step == step)
                loadSetting(ini, def, errors);
        }
        if (step == LoadStep::StartBounds)
            showClockSize(processValues().clockStartBounds.width(), processValues().clockStartBounds.height());
    }
    return true;
}

void TWendimoreForm::loadSetting(const IniFile &ini, const SettingDef &def, QStringList &errors)
{
    std::int64_t value = 0;
    switch (def.form) {
    case ValueForm::Boolean: value = readBoolean(ini, def.section, def.key, def.defaultValue != 0); break;
    case ValueForm::Integer: value = readInteger(ini, def.section, def.key, def.defaultValue); break;
    case ValueForm::Colour: {
        const Expected<TColor> colour = readColour(ini, def.section, def.key, TColor(def.defaultValue));
        if (colour) {
            value = *colour;
        } else {
            // Only the malformed value is lost: it takes its default and the load goes on.
            errors += QString::fromStdString(colour.error());
            value = TColor(def.defaultValue);
        }
        break;
    }
    }
    m_bindings->write(def.key, value);
}

QString TWendimoreForm::SaveSettings(const std::string &path)
{
    // The file's other sections survive; a file that exists but cannot be read is not replaced.
    Expected<IniFile> loaded = IniFile::load(path);
    if (!loaded)
        return QString::fromStdString(loaded.error());
    IniFile &ini = *loaded;
    const DataLocations where = dataLocations();

    const std::string_view program = kSectionProgram;
    ini.eraseSection(program);
    writeText(ini, program, "Name", where.exeName);
    writeText(ini, program, "Path", where.exeDir);
    writeText(ini, program, "Version", WENDIMORE_VERSION_TEXT);
    writeText(ini, program, "IniFile", path);
    writeLastClose(ini, program, "LastClose", currentLocalDateTime());

    const std::string_view position = kSectionPosition;
    ini.eraseSection(position);
    const QRect outer = OuterBounds::of(this).bounds();
    writeInteger(ini, position, "Left", outer.left());
    writeInteger(ini, position, "Top", outer.top());
    writeInteger(ini, position, "Width", outer.width());
    writeInteger(ini, position, "Height", outer.height());

    ini.eraseSection(kSectionOption);
    for (const SettingDef &def : kOptionSettings) {
        const std::int64_t value = m_bindings->read(def.key);
        switch (def.form) {
        case ValueForm::Boolean: writeBoolean(ini, def.section, def.key, value != 0); break;
        case ValueForm::Integer: writeInteger(ini, def.section, def.key, std::int32_t(value)); break;
        case ValueForm::Colour: writeColour(ini, def.section, def.key, TColor(value)); break;
        }
    }

    if (const std::optional<std::string> error = ini.save(path))
        return QString::fromStdString(*error);
    return {};
}

void TWendimoreForm::openAtFittingSize()
{
    // Measured as it will show; the status text was set just now, and a new text asks for no
    // layout by itself.
    ensurePolished();
    StatusPanel->updateGeometry();
    growToFit(this, size(), frameGeometry().size() - size());
}

void TWendimoreForm::ApplySettings()
{
    const QRect &start = processValues().clockStartBounds;
    if (Form2) {
        Form2->setLeft(start.left());
        Form2->setWidth(start.width());
        Form2->setTop(start.top());
        Form2->setHeight(start.height());
    }
    const std::pair<Panel *, Panel *> rgbPanels[]
        = {{Panel1, Panel13}, {Panel2, Panel23}, {Panel3, Panel33}, {Panel4, Panel43}, {Panel5, Panel53}};
    for (SpinEdit *field :
         {SpinEdit11, SpinEdit12, SpinEdit21, SpinEdit22, SpinEdit31, SpinEdit32, SpinEdit41, SpinEdit42, SpinEdit52})
        field->setAlignment(Qt::AlignCenter);
    for (const auto &[colour, rgb] : rgbPanels)
        rgb->setCaption(ColorToRGBstr(colour->colour()));
    if (Form2)
        Form2->setColor(Panel7->colour());
    SpinEdit71->setAlignment(Qt::AlignCenter);
    Panel73->setCaption(ColorToRGBstr(Panel7->colour()));
    pushFaceSettings();
    SpinEdit62->setAlignment(Qt::AlignCenter);
    alphaStep = SpinEdit62->value() <= 50 ? +1 : -1;
    SpinEdit91->setAlignment(Qt::AlignCenter);
    SpinEdit92->setAlignment(Qt::AlignCenter);
    SpinEdit91->setMaxValue(screenSize().width());
    SpinEdit92->setMaxValue(screenSize().height());
    if (RadioButton72->isChecked())
        RadioButton72Click();
    if (RadioButton73->isChecked())
        RadioButton73Click();
    CheckBox62Click();
    CheckBox91Click();
    CheckBox92Click();
    CheckBox93Click();
    FormResize();
}

bool TWendimoreForm::FormCloseQuery()
{
    // A log-off in the middle of a load leaves the file as it was.
    const QString error = m_loading ? QString() : saveForClose();
    if (!error.isEmpty()) {
        prompts().error(error);
        return false;
    }
    if (Form2)
        Form2->close();
    return true;
}

QString TWendimoreForm::saveForClose()
{
    const DataLocations where = dataLocations();
    std::string path = where.settingsFile;
    const std::string folder = extractFileDir(path);
    if (!folderExists(folder) && !forceFolders(folder))
        path = where.fallbackFile;
    return SaveSettings(path);
}

bool TWendimoreForm::requestClose() { return close(); }

void TWendimoreForm::closeEvent(QCloseEvent *event)
{
    if (m_exitCode || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_exitCode = 0;
    event->accept();
    QCoreApplication::quit();
}

void TWendimoreForm::closeForSignal()
{
    if (m_exitCode)
        return;
    // In the middle of a load the file stays exactly as it was rather than take half of it.
    const QString error = m_loading ? QString() : saveForClose();
    // Whoever sent the signal learns from the exit status that the settings were not saved.
    m_exitCode = error.isEmpty() ? 0 : 1;
    if (!error.isEmpty())
        printText(StandardStream::Error, QStringLiteral("wendimore: %1\n").arg(error));
    if (Form2)
        Form2->close();
    hide();
    QCoreApplication::exit(*m_exitCode);
}

void TWendimoreForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

} // namespace wendimore
