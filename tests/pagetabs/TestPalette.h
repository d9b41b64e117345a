#pragma once
// A palette whose roles all differ, so that a test can tell the system colours apart by pixel.
#include <QApplication>
#include <QPalette>

class TestPalette
{
public:
    TestPalette() : m_saved(QApplication::palette())
    {
        QPalette p = m_saved;
        const struct {
            QPalette::ColorRole role;
            QRgb rgb;
        } roles[] = {
            {QPalette::Button, 0xD4D0C8},   {QPalette::Base, 0xFFFFFE},     {QPalette::Light, 0xF8F8F0},
            {QPalette::Midlight, 0xE0E4EA}, {QPalette::Dark, 0x808078},     {QPalette::Shadow, 0x404448},
            {QPalette::Text, 0x102030},     {QPalette::ButtonText, 0x000001}, {QPalette::Window, 0xC8C8D0},
        };
        for (const auto &r : roles)
            p.setColor(QPalette::All, r.role, QColor(r.rgb));
        QApplication::setPalette(p);
    }
    ~TestPalette() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};
