#pragma once
// The desk calculator behind the Calculator window: its keys as operations on the display, the
// pending operator, the running value and the memory. Numbers are kept as texts written with "."
// as the decimal point and "," between groups of three digits, whatever the user's locale; a
// result keeps 15 significant digits, so 0.1 + 0.2 is 0.3. Free of widgets, so tests press its
// keys directly.
#include <QString>
#include <functional>

class CalcEngine
{
public:
    // The operator keys' numbers.
    enum Operator { None = 0, Multiply = 1, Divide = 2, Add = 3, Subtract = 4 };

    CalcEngine();

    // --- Keys
    void Digits(const QString &key); // "0" to "9", "00", "000"
    void DecimalPoint();
    void PlusMinus();
    void Pi();
    void Square();
    void Cube();
    void SquareRoot();
    void Reciprocal();
    void TwoDecimals();
    void Percent();
    void Delete();
    void ClearEntry();
    void ClearAll();
    void OperatorKey(int op); // Multiply to Subtract
    void Equals();
    void MemoryAdd();
    void MemorySubtract();
    void MemoryRecall();
    void MemoryClear();
    // A key by its caption: "7", "00", ".", "+/-", "Pi", "sqrrt", "1/x", "sqr", "cub", "2dp",
    // "%", "Del", "C", "CA", "X", "/", "+", "-", "=", "M+", "M-", "MR", "MC". False for any
    // other text.
    bool Press(const QString &caption);

    // --- What the window shows
    QString Display() const { return m_display; }
    // The pending operator's sign: "x", "/", "+", "-" or "".
    QString Sign() const { return m_sign; }
    // "" or "MEM :" and the memory with at least two decimals.
    QString MemoryLabel() const { return m_memoryLabel; }
    // The memory as the settings store keeps it.
    QString Memory() const { return m_memory; }
    // The memory read back from the store (a text that is no number counts as 0).
    void SetMemory(const QString &stored);

    struct Keys {
        bool del = false, clear = false, clearAll = false;
        bool memoryAdd = false, memorySubtract = false, memoryRecall = false, memoryClear = false;
    };
    const Keys &Enabled() const { return m_keys; }

    // Asked before a division or a reciprocal: true when the number is 0, after telling the
    // user. Without it a zero is refused silently.
    std::function<bool(const QString &number)> ZeroCheck;

    // --- Number texts
    // The number a text spells once its "," are removed; 0 for "", a lone sign or no number.
    static double Value(const QString &text);
    // Shortest decimal form with at most 15 significant digits, no separators.
    static QString Plain(double v);
    // At least two and at most fifteen decimals, no separators.
    static QString Pattern(double v);
    // Exactly two decimals.
    static QString TwoPlaces(double v);
    // The text with "," between groups of three digits before the point; an exponent form is
    // left as it is.
    static QString Grouped(const QString &text);

private:
    bool zero(const QString &number) const;
    void entryKeysEnable();
    void entryCheck();
    // A digit or the point after a result starts from 0.
    void newNumber();
    void display(const QString &text) { m_display = Grouped(text); }
    // Settles the pending operator and makes next pending; true when it refused a division.
    bool operatorApply(int next);
    void function(double (*f)(double));
    void memoryChange(double sign);

    QString m_display = QStringLiteral("0");
    // The number typed or the last result, separators and all.
    QString m_entry = QStringLiteral("0");
    // The first number of the pending operator, or the result so far.
    QString m_running = QStringLiteral("0");
    int m_op = None;
    // The running value waits for its second number.
    bool m_operand = false;
    bool m_newEntry = false;
    bool m_decimal = false;
    QString m_memory = QStringLiteral("0");
    QString m_memoryLabel;
    QString m_sign;
    Keys m_keys;
};
