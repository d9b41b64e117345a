#include "CalcEngine.h"

#include "startup/modNUMBERS.h"

#include <QHash>
#include <cmath>

namespace {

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

// Results keep 15 significant digits, so 0.1 + 0.2 is 0.3.
double rounded(double v) { return CalcEngine::Value(CalcEngine::Plain(v)); }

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
    while (end > point + 3 && t.at(end - 1) == QLatin1Char('0'))
        --end;
    t.truncate(end);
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
    const bool negative = head.startsWith(QLatin1Char('-'));
    QString digits = negative ? head.mid(1) : head;
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + digits + tail;
}

// --- Shared steps --------------------------------------------------------------------------------

void CalcEngine::entryKeysEnable()
{
    m_keys.del = m_keys.clear = m_keys.clearAll = m_keys.memoryAdd = m_keys.memorySubtract = true;
}

void CalcEngine::entryCheck()
{
    const bool something = Value(m_display) != 0;
    m_keys.del = m_keys.clear = m_keys.memoryAdd = m_keys.memorySubtract = something;
    if (!something)
        m_display = QStringLiteral("0");
    m_entry = Plain(Value(m_display));
    m_decimal = m_display.contains(QLatin1Char('.'));
}

bool CalcEngine::settle()
{
    const double b = Value(m_entry);
    if (m_op == Divide && b == 0) {
        refused();
        return false;
    }
    double r = b;
    switch (m_op) {
    case Multiply:
        r = m_running * b;
        break;
    case Divide:
        r = m_running / b;
        break;
    case Add:
        r = m_running + b;
        break;
    case Subtract:
        r = m_running - b;
        break;
    default:
        break;
    }
    // An overflow leaves the value it would have replaced.
    if (std::isfinite(r))
        m_running = rounded(r);
    m_entry = Plain(m_running);
    return true;
}

void CalcEngine::refused()
{
    if (DivideByZero)
        DivideByZero();
    m_op = None;
    m_awaiting = false;
    m_running = 0;
    m_entry = QStringLiteral("0");
    m_sign.clear();
    m_decimal = false;
    display(Pattern(0));
}

void CalcEngine::function(double (*f)(double))
{
    const double v = Value(m_display);
    const double r = f(v);
    // A root of a negative number or an overflow keeps the number shown.
    m_entry = Pattern(std::isfinite(r) ? rounded(r) : v);
    display(m_entry);
    m_newEntry = true;
    m_awaiting = false;
}

// --- Keys --------------------------------------------------------------------------------------

void CalcEngine::Digits(const QString &key)
{
    if (m_newEntry) {
        m_display = QStringLiteral("0");
        m_decimal = false;
    }
    m_entry = m_display;
    m_newEntry = false;
    m_awaiting = false;
    entryKeysEnable();
    if (m_display == QLatin1String("0"))
        m_entry = key;
    else
        m_entry += key;
    display(m_entry);
}

void CalcEngine::DecimalPoint()
{
    if (m_newEntry) {
        m_display = QStringLiteral("0");
        m_decimal = false;
    }
    m_entry = m_display;
    if (m_decimal)
        return;
    m_display = m_entry + QLatin1Char('.');
    m_newEntry = false;
    m_awaiting = false;
    m_entry = m_display;
    entryKeysEnable();
    m_decimal = true;
}

void CalcEngine::PlusMinus()
{
    display(Plain(-Value(m_display)));
    m_entry = m_display;
    m_decimal = m_display.contains(QLatin1Char('.'));
    m_awaiting = false;
}

void CalcEngine::Pi()
{
    entryKeysEnable();
    display(QString::fromLatin1(kPi));
    m_entry = m_display;
    m_newEntry = true;
    m_awaiting = false;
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
    if (Value(m_display) == 0) {
        if (DivideByZero)
            DivideByZero();
        return;
    }
    function([](double v) { return 1 / v; });
}

void CalcEngine::TwoDecimals()
{
    // Only the display is rounded: the entry keeps its full value.
    display(TwoPlaces(Value(m_entry)));
    m_newEntry = true;
}

void CalcEngine::Percent()
{
    if (m_newEntry)
        m_display = QStringLiteral("0");
    m_newEntry = true;
    m_awaiting = false;
    display(Plain(rounded(m_running / 100 * Value(m_display))));
    m_entry = m_display;
    entryKeysEnable();
}

void CalcEngine::Delete()
{
    const QString t = withoutSeparators(m_display);
    display(Plain(Value(t)).left(t.size() - 1));
    entryCheck();
    m_newEntry = false;
    m_awaiting = false;
}

void CalcEngine::ClearEntry()
{
    m_display = QStringLiteral("0");
    entryCheck();
    m_awaiting = false;
}

void CalcEngine::ClearAll()
{
    m_keys.clearAll = false;
    m_running = 0;
    m_decimal = false;
    m_op = None;
    m_awaiting = false;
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
    // A second operator key without a number between only changes the operator.
    if (!m_awaiting && !settle())
        return;
    m_op = op;
    m_awaiting = true;
    m_decimal = false;
    m_sign = signOf(op);
    display(Pattern(m_running));
}

void CalcEngine::Equals()
{
    m_newEntry = true;
    // Right after an operator key there is no second number: the first stands.
    if (!m_awaiting && !settle())
        return;
    m_op = None;
    m_awaiting = false;
    m_decimal = false;
    m_sign.clear();
    m_entry = Plain(m_running);
    display(Pattern(m_running));
}

void CalcEngine::MemoryAdd()
{
    m_entry = withoutSeparators(m_display);
    m_memory = Plain(rounded(Value(m_memory) + Value(m_entry)));
    m_memoryLabel = QStringLiteral("MEM :") + Pattern(Value(m_memory));
    m_keys.memoryClear = m_keys.memoryRecall = true;
}

void CalcEngine::MemorySubtract()
{
    m_entry = withoutSeparators(m_display);
    m_memory = Plain(rounded(Value(m_memory) - Value(m_entry)));
    m_memoryLabel = QStringLiteral("MEM :") + Pattern(Value(m_memory));
    m_keys.memoryClear = m_keys.memoryRecall = true;
}

void CalcEngine::MemoryRecall()
{
    m_entry = withoutSeparators(m_memory);
    display(Pattern(Value(m_entry)));
    m_keys.memoryAdd = m_keys.memorySubtract = true;
    if (Value(m_display) != 0)
        entryKeysEnable();
    // The next digit starts a new number, also when the memory holds 0.
    m_newEntry = true;
    m_awaiting = false;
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
    m_keys.memoryClear = m_keys.memoryRecall = v != 0;
}

QString CalcEngine::InsertText() const
{
    return withoutSeparators(m_display);
}

bool CalcEngine::Press(const QString &caption)
{
    using Key = void (CalcEngine::*)();
    static const QHash<QString, Key> keys = {
        {".", &CalcEngine::DecimalPoint}, {"+/-", &CalcEngine::PlusMinus},   {"Pi", &CalcEngine::Pi},
        {"sqrrt", &CalcEngine::SquareRoot}, {"1/x", &CalcEngine::Reciprocal}, {"sqr", &CalcEngine::Square},
        {"cub", &CalcEngine::Cube},         {"2dp", &CalcEngine::TwoDecimals}, {"%", &CalcEngine::Percent},
        {"Del", &CalcEngine::Delete},       {"C", &CalcEngine::ClearEntry},    {"CA", &CalcEngine::ClearAll},
        {"=", &CalcEngine::Equals},         {"M+", &CalcEngine::MemoryAdd},    {"M-", &CalcEngine::MemorySubtract},
        {"MR", &CalcEngine::MemoryRecall},  {"MC", &CalcEngine::MemoryClear},
    };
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
