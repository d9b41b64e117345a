/*
 * A tool bar whose buttons are found by key or by position. Each added action carries its key as
 * object name and is appended to m_buttons, which the lookups search in the order of adding. Style
 * and value are plain integers mapped onto the action's check state or, for push buttons, onto a
 * "Value" property.
 */
#include "KeyedToolBar.h"

#include <QIcon>
#include <QStandardPaths>
#include <QToolButton>

KeyedToolBar::KeyedToolBar(const QString &name, QWidget *parent) : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction *KeyedToolBar::AddButton(const QString &key, const QString &toolTip, const QString &themeIcon)
{
    // An empty tip leaves the key as text, which Qt also shows as the tool tip.
    QAction *a = addAction(toolTip.isEmpty() ? key : toolTip);
    a->setObjectName(key);
    a->setToolTip(toolTip);
    if (!themeIcon.isEmpty())
        a->setIcon(ThemeIcon(themeIcon));
    // The key is captured by value, since the reference ends with this call.
    connect(a, &QAction::triggered, this, [this, key] { emit ButtonClick(key); });
    m_buttons.append(a);
    return a;
}

QIcon KeyedToolBar::ThemeIcon(const QString &name)
{
    if (name.isEmpty())
        return QIcon();
    // A picture of our own where the theme has none that fits.
    if (name.startsWith(QLatin1String(":/")))
        return QIcon(name);
    // Without a desktop the platform names no theme and no theme folders; the system's icon
    // folders and Adwaita, installed with the program, stand in.
    static const bool themeReady = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString &d : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                          QStandardPaths::LocateDirectory))
            if (!paths.contains(d))
                paths << d;
        // Runs once per process, before the first theme lookup. The folders found are added to the
        // existing ones, and a theme already named is kept unless it is the bare fallback
        // "hicolor".
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
            QIcon::setThemeName("Adwaita");
        return true;
    }();
    Q_UNUSED(themeReady)
    QIcon icon = QIcon::fromTheme(name);
    // Tries the symbolic variant, so "folder" falls back to "folder-symbolic"; a name with that
    // ending is not extended again.
    if (icon.isNull() && !name.endsWith("-symbolic"))
        icon = QIcon::fromTheme(name + "-symbolic");
    return icon;
}

// Can be looked up like the others, but using the widget emits no ButtonClick from here.
QAction *KeyedToolBar::AddWidgetButton(const QString &key, QWidget *widget)
{
    QAction *a = addWidget(widget);
    a->setObjectName(key);
    m_buttons.append(a);
    return a;
}

QAction *KeyedToolBar::Button(const QString &key) const
{
    // With a duplicate key the button added first wins.
    for (QAction *a : m_buttons)
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// Positions count from 1, so 1 gives the first button, while 0 or one past the last gives null.
QAction *KeyedToolBar::ButtonAt(int index) const
{
    return index >= 1 && index <= m_buttons.size() ? m_buttons.at(index - 1) : nullptr;
}

QStringList KeyedToolBar::Keys() const
{
    QStringList keys;
    for (QAction *a : m_buttons)
        keys << a->objectName();
    return keys;
}

void KeyedToolBar::SetStyle(QAction *button, int style)
{
    if (!button)
        return;
    button->setCheckable(style == 1);
}

int KeyedToolBar::Style(const QAction *button) { return button && button->isCheckable() ? 1 : 0; }

// A value of 2 unchecks a check button, which then reads 0, while a push button is shown up and
// reads 2. Since setChecked sends toggled and not triggered, no ButtonClick follows.
void KeyedToolBar::SetValue(QAction *button, int value)
{
    if (!button)
        return;
    // A check button keeps its state; a push button is shown held down while pressed.
    if (button->isCheckable())
        button->setChecked(value == 1);
    else
        for (QObject *o : button->associatedObjects())
            if (auto *b = qobject_cast<QToolButton *>(o))
                b->setDown(value == 1);
    button->setProperty("Value", value);
}

int KeyedToolBar::Value(const QAction *button)
{
    if (!button)
        return 0;
    if (button->isCheckable())
        return button->isChecked() ? 1 : 0;
    // A push button whose value was never set reads 0.
    return button->property("Value").toInt();
}

// The first button with a widget speaks for all; an empty bar gives the icon height plus 6, which
// is 22 for 16-pixel icons.
int KeyedToolBar::ButtonHeight() const
{
    for (QAction *a : m_buttons)
        if (QWidget *w = widgetForAction(a))
            return w->sizeHint().height();
    return iconSize().height() + 6;
}
