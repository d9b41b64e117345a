#pragma once
// The status bar of the common controls: a bar of panels, each a label of a designed width.
// The windows' font routine reaches it by name: RedrawControl redraws the panels in the font
// the bar was given, so each panel's text reads whole in it.
#include <QStatusBar>
#include <QVector>

class QLabel;

namespace platform {

class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Adds a panel of the designed width in twips, with its text; a panel never grows
    // narrower than its text needs.
    QLabel *AddPanel(const QString &text, int widthTwips, int stretch = 0);
    // Panel 1 to n; nullptr for any other index.
    QLabel *Panel(int index) const;
    int PanelCount() const { return int(m_panels.size()); }

    // The panels take the bar's font and fit their widths to their texts in it.
    Q_INVOKABLE void RedrawControl();

private:
    void fit(int i);
    QVector<QLabel *> m_panels;
    QVector<int> m_widths; // twips
};

} // namespace platform
