#pragma once
// The spell checker's word list in memory: every word in the order it was stored, grouped in
// buckets by a four-character phonetic key (the same word may stand in a bucket more than
// once), and two hash sets that answer the check of one word without walking its bucket.
// Free of widgets and settings, so the checks and the benchmark call it directly.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

// A set of texts in one flat store, looked up by view: no allocation per look-up.
class FlatStringSet
{
public:
    void clear();
    // False when the text was there already.
    bool insert(QStringView s);
    bool contains(QStringView s) const;
    size_t size() const { return m_items.size(); }

private:
    struct Item {
        uint32_t off, len, hash;
    };
    static uint32_t hashOf(QStringView s);
    bool equal(const Item &it, QStringView s) const;
    void grow();

    std::vector<char16_t> m_chars;
    std::vector<Item> m_items;
    std::vector<uint32_t> m_slots; // item index + 1; 0 is an empty slot
    uint32_t m_mask = 0;
};

class WordStore
{
public:
    // The phonetic key, its four UTF-16 units packed, first unit highest.
    using Key = quint64;
    static Key KeyOf(QStringView word);
    static QString KeyText(Key key);

    // Case folding that keeps one character for one: the look-ups.
    static void Fold(QStringView in, std::u16string &out);

    void Clear();
    // Reads a dictionary file in blocks and stores each line as a word, unchanged: CR LF (or
    // LF alone) ends a line, a line cut by a block boundary is read whole, a last line without
    // a line end counts. A line is UTF-8 when it is valid UTF-8, else Windows-1252. A line
    // longer than kMaxWordBytes is no word and is passed over. False when the file cannot be
    // read: no regular file, or larger than kMaxFileBytes.
    bool AppendFile(const QString &path);
    static constexpr qint64 kMaxFileBytes = qint64(64) * 1024 * 1024;
    static constexpr qsizetype kMaxWordBytes = 1024;
    // Appends a word at the end of its key's bucket, the bucket made when missing.
    void Store(Key key, QStringView word);
    void Store(QStringView word) { Store(KeyOf(word), word); }

    bool HasBucket(Key key) const { return m_buckets.contains(key); }
    // The bucket's words in stored order; empty when there is none.
    QStringList Bucket(Key key) const;
    // True when the key's bucket holds the word with the same case in every letter.
    bool BucketHoldsExactly(Key key, QStringView word) const;
    size_t Count() const { return m_words.size(); }
    QStringView Word(uint32_t index) const;

    // The word passes when a stored word that begins with a capital (or with a character
    // without case) equals it exactly, or one that begins in lower case equals it in any case.
    // scratch holds the folded word; pass the same one each time and nothing is allocated.
    bool Accepts(QStringView word, std::u16string &scratch) const;

    // The suggestions for a word (trimmed and in lower case) from its own bucket: when a
    // stored word equals it in any case, that word alone (exact); otherwise every word of the
    // bucket in stored order.
    struct Suggestions {
        bool exact = false;
        bool bucket = false; // the word's key has a bucket
        std::vector<uint32_t> words;
    };
    Suggestions Suggest(QStringView lowered) const;

private:
    struct Entry {
        uint32_t off, len;
    };
    std::vector<char16_t> m_chars;
    std::vector<Entry> m_words;
    QHash<Key, std::vector<uint32_t>> m_buckets;
    FlatStringSet m_exact;  // words beginning with a capital or an uncased character
    FlatStringSet m_folded; // the folded forms of the words beginning in lower case
};
