#pragma once
// A toolbar whose buttons are told apart by their Key, as the main window's dispatchers and the
// enable engine address them. A button's Style 1 is a check button, Style 0 a push button;
// its Value 1 is pressed, 0 up.
#include <QAction>
#include <QIcon>
#include <QString>
#include <QToolBar>

class KeyedToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit KeyedToolBar(const QString &name, QWidget *parent = nullptr);

    // Adds a button with its key and tool tip; an icon from the theme when one is named.
    QAction *AddButton(const QString &key, const QString &toolTip, const QString &themeIcon = QString());
    // Puts a widget where a button of this key stands (a placeholder the widget is laid over).
    QAction *AddWidgetButton(const QString &key, QWidget *widget);
    // The button with this key, or nullptr.
    QAction *Button(const QString &key) const;
    // The button at a 1-based position, or nullptr.
    QAction *ButtonAt(int index) const;
    QStringList Keys() const;

    static void SetStyle(QAction *button, int style);
    static int Style(const QAction *button);
    static void SetValue(QAction *button, int value);
    static int Value(const QAction *button);

    // A picture of the freedesktop theme by name; the symbolic variant where only that exists.
    static QIcon ThemeIcon(const QString &name);

    // Height of one button in pixels.
    int ButtonHeight() const;

signals:
    // A button was clicked; its key.
    void ButtonClick(const QString &Key);

private:
    QList<QAction *> m_buttons;
};
