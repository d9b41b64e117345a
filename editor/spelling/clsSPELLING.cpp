#include "clsSPELLING.h"

// Creation makes the word collection and the bucket array; the dictionary loads on first use.
clsSPELLING::clsSPELLING() : m_buckets(27) {}

void clsSPELLING::DictionarySave()
{
    // Nothing was added before the spell checker is built into the program.
}
