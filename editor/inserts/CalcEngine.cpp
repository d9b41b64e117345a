/*
 * Key presses become changes to one set of texts and flags, from which the window reads the
 * display, sign, memory and enabled keys. Press finds the key method for a caption; digits and the
 * point build up m_display and copy it to m_entry, while an operator or "=" settles m_running
 * against m_entry through operatorApply. That step reads m_entry and not the display, so a key
 * that changes the number has to set both. m_newEntry makes the next digit start a new number, and
 * m_operand tells that m_running holds a first number waiting for its second.
 */
#include "CalcEngine.h"

#include "startup/modNUMBERS.h"

#include <QHash>
#include <cmath>

namespace {

// Entered as this text, so calculations with the key use these twelve digits and not the nearest
// double to pi.
const char *const kPi = "3.14159265359";

QString withoutSeparators(QString t)
{
    t.remove(QLatin1Char(','));
    return t;
}

QString signOf(int op)
{
    switch (op) {
    case CalcEngine::Multiply:
        return QStringLiteral("x");
    case CalcEngine::Divide:
        return QStringLiteral("/");
    case CalcEngine::Add:
        return QStringLiteral("+");
    case CalcEngine::Subtract:
        return QStringLiteral("-");
    default:
        return QString();
    }
}

} // namespace

CalcEngine::CalcEngine()
{
    ClearAll();
}

// --- Number texts ------------------------------------------------------------------------------

double CalcEngine::Value(const QString &text)
{
    const double v = modNUMBERS::LeadingNumber(withoutSeparators(text));
    return std::isfinite(v) ? v : 0;
}

QString CalcEngine::Plain(double v)
{
    // The test also takes in -0, which the +/- key makes out of 0, so no stray sign is written.
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    return QString::number(v, 'g', 15);
}

QString CalcEngine::Pattern(double v)
{
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0.00");
    QString t = QString::number(v, 'f', 15);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    qsizetype end = t.size();
    // Zeros go until two decimals are left: 2.5 is written 2.500000000000000 with its point at 1,
    // and the cut stops at length 4, giving 2.50.
    while (end > point + 3 && t.at(end - 1) == QLatin1Char('0'))
        --end;
    t.truncate(end);
    // A tiny negative such as -1e-20 has only zeros left after rounding and must not show a minus.
    return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
}

QString CalcEngine::TwoPlaces(double v)
{
    const QString t = std::isfinite(v) ? QString::number(v, 'f', 2) : QStringLiteral("0.00");
    return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
}

QString CalcEngine::Grouped(const QString &text)
{
    const QString t = withoutSeparators(text);
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return t;
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString head = point < 0 ? t : t.left(point);
    const QString tail = point < 0 ? QString() : t.mid(point);
    // The minus is set aside, or -123 would turn into -,123.
    const bool negative = head.startsWith(QLatin1Char('-'));
    QString digits = negative ? head.mid(1) : head;
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1, and becomes 1,234,567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + digits + tail;
}

// --- Shared steps --------------------------------------------------------------------------------

bool CalcEngine::zero(const QString &number) const
{
    // The reciprocal passes the display, commas included, so a ZeroCheck has to read the text as
    // Value does.
    return ZeroCheck ? ZeroCheck(number) : Value(number) == 0;
}

void CalcEngine::entryKeysEnable()
{
    // Recall and clear of the memory are left out because they depend on the memory and not on the
    // entry.
    m_keys.del = m_keys.clear = m_keys.clearAll = m_keys.memoryAdd = m_keys.memorySubtract = true;
}

// Brings entry, flags and keys in line with a display that was cut or cleared. A rest worth
// nothing, such as "-" or "0.0", becomes a plain 0. The clearAll key is not touched, which
// ClearAll relies on.
void CalcEngine::entryCheck()
{
    const bool something = Value(m_display) != 0;
    m_keys.del = m_keys.clear = m_keys.memoryAdd = m_keys.memorySubtract = something;
    if (!something)
        m_display = QStringLiteral("0");
    m_entry = Plain(Value(m_display));
    m_decimal = m_display.contains(QLatin1Char('.'));
}

void CalcEngine::newNumber()
{
    if (!m_newEntry)
        return;
    m_display = QStringLiteral("0");
    // The point of the number shown before belongs to that number, not to the new one.
    m_decimal = false;
}

// With m_operand set, the two numbers are worked out; without it, the entry merely becomes the
// first number. m_operand is true on return in either case, so a caller that has taken the entry
// as a finished result must reset it.
bool CalcEngine::operatorApply(int next)
{
    bool refused = false;
    if (m_op == Multiply || m_op == Divide || m_op == Add || m_op == Subtract) {
        // Only a division that is worked out is checked, and only its divisor: zero itself may
        // be divided.
        if (m_op == Divide && m_operand && zero(m_entry)) {
            refused = true;
        } else {
            if (m_operand) {
                const double a = Value(m_running), b = Value(m_entry);
                const double r = m_op == Multiply ? a * b : m_op == Divide ? a / b : m_op == Add ? a + b : a - b;
                // An overflow leaves the value it would have replaced.
                if (std::isfinite(r))
                    m_running = Plain(r);
                m_operand = false;
            } else {
                m_running = m_entry;
                m_operand = true;
            }
            m_sign = signOf(m_op);
            m_entry = m_running;
        }
    }
    // The first operator after a clear has nothing to settle, so the entry just moves into the
    // running value.
    if (m_op == None)
        m_running = m_entry;
    m_operand = true;
    // A refused division leaves no division waiting for the same divisor.
    m_op = next == Divide && refused ? None : next;
    if (next == None)
        m_sign.clear();
    m_decimal = false;
    return refused;
}

// Starts from the number displayed and leaves the running value and pending operator alone, so 5 +
// 9 sqrrt = gives 8: the root 3 serves as the second number.
void CalcEngine::function(double (*f)(double))
{
    m_entry = withoutSeparators(m_display);
    const double r = f(Value(m_entry));
    // A root of a negative number or an overflow keeps the number shown.
    if (std::isfinite(r))
        m_entry = Plain(r);
    m_entry = Pattern(Value(m_entry));
    display(m_entry);
    m_newEntry = true;
}

void CalcEngine::memoryChange(double sign)
{
    m_entry = withoutSeparators(m_display);
    const double r = Value(m_memory) + sign * Value(m_entry);
    // An overflow leaves the memory as it was. The label and keys below come on even when the sum
    // is 0, unlike in SetMemory.
    if (std::isfinite(r))
        m_memory = Plain(r);
    m_memoryLabel = QStringLiteral("MEM :") + Pattern(Value(m_memory));
    m_keys.memoryClear = m_keys.memoryRecall = true;
}

// --- Keys --------------------------------------------------------------------------------------

void CalcEngine::Digits(const QString &key)
{
    // Has to run before m_newEntry is cleared, since it acts only while that flag is set.
    newNumber();
    m_entry = m_display;
    m_newEntry = false;
    entryKeysEnable();
    // A lone 0 is replaced, but "0." is extended. Appending can misplace commas until display
    // regroups them: 1,234 and 5 make 1,2345, shown as 12,345.
    if (m_display == QLatin1String("0"))
        m_entry = key;
    else
        m_entry += key;
    display(m_entry);
}

void CalcEngine::DecimalPoint()
{
    newNumber();
    m_entry = m_display;
    // After a result newNumber has already reset the flag, so this stops only a second point in
    // the number being typed.
    if (m_decimal)
        return;
    m_display = m_entry + QLatin1Char('.');
    m_newEntry = false;
    m_entry = m_display;
    entryKeysEnable();
    m_decimal = true;
}

void CalcEngine::PlusMinus()
{
    display(Plain(-Value(m_display)));
    m_entry = m_display;
    // "12." turns into "-12": the point can be typed again.
    m_decimal = m_display.contains(QLatin1Char('.'));
}

void CalcEngine::Pi()
{
    entryKeysEnable();
    display(QString::fromLatin1(kPi));
    m_entry = m_display;
    m_newEntry = true;
}

void CalcEngine::Square()
{
    function([](double v) { return v * v; });
}

void CalcEngine::Cube()
{
    function([](double v) { return v * v * v; });
}

void CalcEngine::SquareRoot()
{
    function([](double v) { return v < 0 ? std::nan("") : std::sqrt(v); });
}

void CalcEngine::Reciprocal()
{
    // A refused zero leaves every field as it was. Should ZeroCheck let one through, 1 / 0 is
    // infinite and the number shown is kept.
    if (zero(m_display))
        return;
    function([](double v) { return 1 / v; });
}

// After 2 / 3 = this shows 0.67, yet a following operator still uses 0.666666666666667. Keys that
// start from the display, such as +/- or sqr, take up the 0.67.
void CalcEngine::TwoDecimals()
{
    // Only the display is rounded: the entry keeps its full value.
    display(TwoPlaces(Value(m_entry)));
    m_newEntry = true;
}

void CalcEngine::Percent()
{
    // Nothing has been typed since the last operator or result, so the percentage counts as 0.
    if (m_newEntry)
        m_display = QStringLiteral("0");
    m_newEntry = true;
    // The share is taken of the running value: 200 + 10 % shows 20, and "=" then gives 220.
    const double r = Value(m_running) / 100 * Value(m_display);
    if (std::isfinite(r))
        display(Plain(r));
    m_entry = m_display;
    entryKeysEnable();
}

void CalcEngine::Delete()
{
    const QString t = withoutSeparators(m_display);
    // Plain drops a bare point and trailing zeros before the cut, so "12." becomes 12 and 1.25
    // becomes 1.2. From -5 only the minus is left, which entryCheck turns into 0.
    display(Plain(Value(t)).left(t.size() - 1));
    entryCheck();
    m_newEntry = false;
}

// The running value and the operator stay: 5 + 3 C 4 = gives 9.
void CalcEngine::ClearEntry()
{
    m_display = QStringLiteral("0");
    entryCheck();
}

void CalcEngine::ClearAll()
{
    // Stays off until entryKeysEnable runs again. The memory is not part of this reset.
    m_keys.clearAll = false;
    m_running = QStringLiteral("0");
    m_operand = false;
    m_decimal = false;
    m_op = None;
    m_entry = QStringLiteral("0");
    m_sign.clear();
    display(m_entry);
    entryCheck();
}

void CalcEngine::OperatorKey(int op)
{
    if (op < Multiply || op > Subtract)
        return;
    m_newEntry = true;
    // In 5 + 3 X this first pass works out 8 with the old operator. Clearing m_operand then lets
    // the second pass store 8 as the first number and set the sign "x".
    const bool refused = operatorApply(op);
    m_operand = false;
    m_decimal = false;
    m_sign.clear();
    display(Pattern(Value(m_entry)));
    // The number shown becomes the first number of the operator just pressed.
    if (!refused)
        operatorApply(op);
}

void CalcEngine::Equals()
{
    m_newEntry = true;
    // The operator stays, without a first number: "=" again shows the same value.
    operatorApply(m_op);
    // operatorApply left this true; without the reset a second "=" after 5 + 3 would add 8 to 8.
    m_operand = false;
    m_decimal = false;
    m_sign.clear();
    display(Pattern(Value(m_entry)));
}

void CalcEngine::MemoryAdd() { memoryChange(1); }

void CalcEngine::MemorySubtract() { memoryChange(-1); }

void CalcEngine::MemoryRecall()
{
    // The entry gets all stored digits, and the running value is untouched, so a recalled number
    // can be the second one of a calculation.
    m_entry = withoutSeparators(m_memory);
    display(Pattern(Value(m_entry)));
    m_keys.memoryAdd = m_keys.memorySubtract = true;
    if (Value(m_display) != 0)
        entryKeysEnable();
    // The next digit starts a new number, also when the memory holds 0.
    m_newEntry = true;
}

void CalcEngine::MemoryClear()
{
    m_memory = QStringLiteral("0");
    m_memoryLabel.clear();
    m_keys.memoryClear = m_keys.memoryRecall = false;
    m_newEntry = false;
}

void CalcEngine::SetMemory(const QString &stored)
{
    const double v = Value(stored);
    m_memory = Plain(v);
    m_memoryLabel = v != 0 ? QStringLiteral("MEM :") + Pattern(v) : QString();
    // A stored 0 counts as an empty memory, with no label and nothing to recall.
    m_keys.memoryClear = m_keys.memoryRecall = v != 0;
}

bool CalcEngine::Press(const QString &caption)
{
    using Key = void (CalcEngine::*)();
    // A caption not listed yields a null method pointer, which fails the test below and lets the
    // search go on.
    static const QHash<QString, Key> keys = {
        {".", &CalcEngine::DecimalPoint}, {"+/-", &CalcEngine::PlusMinus},   {"Pi", &CalcEngine::Pi},
        {"sqrrt", &CalcEngine::SquareRoot}, {"1/x", &CalcEngine::Reciprocal}, {"sqr", &CalcEngine::Square},
        {"cub", &CalcEngine::Cube},         {"2dp", &CalcEngine::TwoDecimals}, {"%", &CalcEngine::Percent},
        {"Del", &CalcEngine::Delete},       {"C", &CalcEngine::ClearEntry},    {"CA", &CalcEngine::ClearAll},
        {"=", &CalcEngine::Equals},         {"M+", &CalcEngine::MemoryAdd},    {"M-", &CalcEngine::MemorySubtract},
        {"MR", &CalcEngine::MemoryRecall},  {"MC", &CalcEngine::MemoryClear},
    };
    // Kept apart because OperatorKey needs a number. Captions match exactly: the key is a capital
    // X, though its sign is "x".
    static const QHash<QString, int> operators = {{"X", Multiply}, {"/", Divide}, {"+", Add}, {"-", Subtract}};
    if (const Key k = keys.value(caption)) {
        (this->*k)();
        return true;
    }
    if (operators.contains(caption)) {
        OperatorKey(operators.value(caption));
        return true;
    }
    static const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "000"};
    if (digits.contains(caption)) {
        Digits(caption);
        return true;
    }
    return false;
}
