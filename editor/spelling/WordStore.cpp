#include "WordStore.h"

#include "documents/DocumentText.h"
#include "platform/shell/LocalFile.h"

#include <QChar>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

// --- FlatStringSet ---------------------------------------------------------------------------

void FlatStringSet::clear()
{
    m_chars.clear();
    m_items.clear();
    m_slots.clear();
    m_mask = 0;
}

uint32_t FlatStringSet::hashOf(QStringView s)
{
    // FNV-1a over the UTF-16 units: short words, one multiply each
    uint32_t h = 2166136261u;
    for (const QChar c : s) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

bool FlatStringSet::equal(const Item &it, QStringView s) const
{
    return it.len == uint32_t(s.size())
        && std::memcmp(m_chars.data() + it.off, s.utf16(), size_t(s.size()) * sizeof(char16_t)) == 0;
}

void FlatStringSet::grow()
{
    const size_t size = m_slots.empty() ? 1024 : m_slots.size() * 2;
    m_slots.assign(size, 0);
    m_mask = uint32_t(size - 1);
    for (uint32_t i = 0; i < m_items.size(); ++i) {
        uint32_t slot = m_items[i].hash & m_mask;
        while (m_slots[slot])
            slot = (slot + 1) & m_mask;
        m_slots[slot] = i + 1;
    }
}

bool FlatStringSet::insert(QStringView s)
{
    if ((m_items.size() + 1) * 2 > m_slots.size())
        grow();
    const uint32_t h = hashOf(s);
    uint32_t slot = h & m_mask;
    while (const uint32_t at = m_slots[slot]) {
        const Item &it = m_items[at - 1];
        if (it.hash == h && equal(it, s))
            return false;
        slot = (slot + 1) & m_mask;
    }
    m_items.push_back({uint32_t(m_chars.size()), uint32_t(s.size()), h});
    m_chars.insert(m_chars.end(), s.utf16(), s.utf16() + s.size());
    m_slots[slot] = uint32_t(m_items.size());
    return true;
}

bool FlatStringSet::contains(QStringView s) const
{
    if (m_slots.empty())
        return false;
    const uint32_t h = hashOf(s);
    uint32_t slot = h & m_mask;
    while (const uint32_t at = m_slots[slot]) {
        const Item &it = m_items[at - 1];
        if (it.hash == h && equal(it, s))
            return true;
        slot = (slot + 1) & m_mask;
    }
    return false;
}

// --- WordStore -------------------------------------------------------------------------------

namespace {

constexpr qint64 kBlock = 65536;

// One line of a dictionary file: UTF-8 when it is valid UTF-8, else Windows-1252.
void decodeLine(const char *bytes, qsizetype n, std::u16string &out)
{
    out.clear();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii) {
        out.resize(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            out[size_t(i)] = char16_t(bytes[i]);
        return;
    }
    const QByteArray raw = QByteArray::fromRawData(bytes, n);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (utf8.hasError())
        text = DocumentText::FromWindows1252(raw);
    out.assign(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
}

// The digit a character of the word writes into its key, or 0 for one that is skipped.
char16_t keyDigit(char16_t upper)
{
    switch (upper) {
    case '.': case 'B': return '0';
    case 'L': return '1';
    case 'P': case 'V': return '2';
    case 'C': case 'G': return '3';
    case 'T': case 'K': case 'S': return '4';
    case 'X': case 'Z': case 'D': case 'F': return '5';
    case 'Q': case 'H': return '6';
    case 'N': case 'M': return '8';
    case 'R': return '9';
    default: return 0;
    }
}

// The first character of a word: a surrogate pair counts as one.
char32_t firstCodePoint(QStringView w)
{
    if (w.size() >= 2 && w[0].isHighSurrogate() && w[1].isLowSurrogate())
        return QChar::surrogateToUcs4(w[0], w[1]);
    return w[0].unicode();
}

// A word whose first character is its own capital (or has no case) matches only exactly.
bool matchesExactly(QStringView w)
{
    const char32_t c = firstCodePoint(w);
    return QChar::toUpper(c) == c;
}

} // namespace

WordStore::Key WordStore::KeyOf(QStringView word)
{
    if (word.isEmpty())
        return (Key('0') << 48) | (Key('0') << 32) | (Key('0') << 16) | Key(' ');
    char16_t key[4] = {QChar(word[0]).toUpper().unicode(), '0', '0', '0'};
    qsizetype write = 2; // 1-based place of the next digit
    for (qsizetype at = 2; at <= 4; ++at) {
        if (at <= word.size())
            if (const char16_t d = keyDigit(QChar(word[at - 1]).toUpper().unicode())) {
                key[write - 1] = d;
                ++write;
            }
        if (word.size() == write)
            break;
    }
    return (Key(key[0]) << 48) | (Key(key[1]) << 32) | (Key(key[2]) << 16) | Key(key[3]);
}

QString WordStore::KeyText(Key key)
{
    const char16_t k[4] = {char16_t(key >> 48), char16_t(key >> 32), char16_t(key >> 16), char16_t(key)};
    return QString(reinterpret_cast<const QChar *>(k), 4);
}

void WordStore::Fold(QStringView in, std::u16string &out)
{
    out.clear();
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            out.push_back(c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && in[i + 1].isLowSurrogate()) {
            const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1].unicode()));
            out.push_back(QChar::highSurrogate(f));
            out.push_back(QChar::lowSurrogate(f));
            ++i;
        } else {
            out.push_back(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

void WordStore::Clear()
{
    m_chars.clear();
    m_words.clear();
    m_buckets.clear();
    m_exact.clear();
    m_folded.clear();
}

void WordStore::Store(Key key, QStringView word)
{
    const auto index = uint32_t(m_words.size());
    m_words.push_back({uint32_t(m_chars.size()), uint32_t(word.size())});
    m_chars.insert(m_chars.end(), word.utf16(), word.utf16() + word.size());
    m_buckets[key].push_back(index);
    if (word.isEmpty())
        return; // an empty line: never shown, never matched
    if (matchesExactly(word)) {
        m_exact.insert(word);
    } else {
        static thread_local std::u16string folded;
        Fold(word, folded);
        m_folded.insert(QStringView(folded.data(), qsizetype(folded.size())));
    }
}

bool WordStore::AppendFile(const QString &path)
{
    QFile f;
    if (!platform::localfile::Open(path, &f, nullptr, kMaxFileBytes))
        return false;
    std::u16string word;
    QByteArray line;       // the start of a line that a block boundary cut
    bool tooLong = false;  // the line being read is longer than any word: it is passed over
    QByteArray block(kBlock, Qt::Uninitialized);
    const auto put = [&](const char *text, qsizetype n) {
        if (n > 0 && text[n - 1] == '\r')
            --n;
        decodeLine(text, n, word);
        Store(QStringView(word.data(), qsizetype(word.size())));
    };
    // Each byte is looked at once and a cut line is only ever appended to, so a file of one
    // endless line takes no longer than any other of its size.
    qint64 total = 0;
    for (;;) {
        const qint64 got = f.read(block.data(), kBlock);
        if (got <= 0)
            break;
        total += got;
        if (total > kMaxFileBytes)
            return false; // it grew past the bound while it was read
        const char *data = block.constData();
        qsizetype start = 0;
        for (const char *nl; (nl = static_cast<const char *>(std::memchr(data + start, '\n', size_t(got - start))));) {
            const qsizetype end = nl - data;
            if (tooLong || line.size() + (end - start) > kMaxWordBytes + 1) {
                // no word: dropped
            } else if (line.isEmpty()) {
                put(data + start, end - start);
            } else {
                line.append(data + start, end - start);
                put(line.constData(), line.size());
            }
            line.clear();
            tooLong = false;
            start = end + 1;
        }
        if (!tooLong) {
            if (line.size() + (got - start) > kMaxWordBytes + 1) {
                tooLong = true;
                line.clear();
            } else {
                line.append(data + start, got - start);
            }
        }
    }
    if (!tooLong && !line.isEmpty())
        put(line.constData(), line.size());
    return f.error() == QFileDevice::NoError;
}

QStringView WordStore::Word(uint32_t index) const
{
    const Entry &e = m_words[index];
    return QStringView(m_chars.data() + e.off, qsizetype(e.len));
}

QStringList WordStore::Bucket(Key key) const
{
    QStringList out;
    const auto it = m_buckets.constFind(key);
    if (it != m_buckets.cend())
        for (const uint32_t i : *it)
            out << Word(i).toString();
    return out;
}

bool WordStore::BucketHoldsExactly(Key key, QStringView word) const
{
    const auto it = m_buckets.constFind(key);
    if (it == m_buckets.cend())
        return false;
    for (const uint32_t i : *it)
        if (Word(i) == word)
            return true;
    return false;
}

bool WordStore::Accepts(QStringView word, std::u16string &scratch) const
{
    if (word.isEmpty())
        return false;
    // a word beginning in lower case cannot equal one that begins with a capital
    const char16_t first = word[0].unicode();
    const bool lowerFirst = first >= u'a' && first <= u'z';
    if (!lowerFirst && m_exact.contains(word))
        return true;
    Fold(word, scratch);
    return m_folded.contains(QStringView(scratch.data(), qsizetype(scratch.size())));
}

WordStore::Suggestions WordStore::Suggest(QStringView lowered) const
{
    Suggestions out;
    const auto it = m_buckets.constFind(KeyOf(lowered));
    if (it == m_buckets.cend())
        return out;
    out.bucket = true;
    std::u16string target, entry;
    Fold(lowered, target);
    // The whole bucket in stored order, unless one entry is the word itself in another case:
    // then that entry alone.
    for (const uint32_t i : *it) {
        Fold(Word(i), entry);
        if (entry == target) {
            out.exact = true;
            out.words.assign(1, i);
            return out;
        }
        out.words.push_back(i);
    }
    return out;
}
