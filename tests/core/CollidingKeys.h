#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testtext {

// An INI file of one section with `count` keys of ten characters whose slots
// in the key index as it once was (an unkeyed FNV-1a hash of the lower-cased
// key, h ^ h >> 29, masked by the table size) all fall into the first 2048, so
// that they form a single probe chain there; or, with crafted false, as many
// ordinary keys of the same length, so both files have the same size. Loading
// 200,000 crafted keys took minutes with that index.
inline std::string collidingKeyFile(size_t count, bool crafted) {
    static const char alphabet[] = "0123456789abcdefghijklmnopqrstuv";
    size_t table = 8;
    while (table < count * 2)
        table *= 2;
    const uint64_t mask = table - 1, window = 2048, prime = 1099511628211ull;
    auto step = [&](uint64_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * prime; };
    std::string text = "[Keys]\r\n";
    text.reserve(count * 15 + 8);
    size_t made = 0;
    // "k", four characters counting the rounds, five more from the alphabet:
    // each round tries 32^5 keys with one multiplication each.
    for (uint64_t round = 0; made < count; ++round) {
        char key[10] = {'k', alphabet[round >> 15 & 31], alphabet[round >> 10 & 31],
                        alphabet[round >> 5 & 31], alphabet[round & 31]};
        uint64_t h5 = 1469598103934665603ull;
        for (int i = 0; i < 5; ++i)
            h5 = step(h5, key[i]);
        for (int a = 0; a < 32 && made < count; ++a) {
            const uint64_t h6 = step(h5, alphabet[a]);
            for (int b = 0; b < 32 && made < count; ++b) {
                const uint64_t h7 = step(h6, alphabet[b]);
                for (int c = 0; c < 32 && made < count; ++c) {
                    const uint64_t h8 = step(h7, alphabet[c]);
                    for (int d = 0; d < 32 && made < count; ++d) {
                        const uint64_t h9 = step(h8, alphabet[d]);
                        for (int e = 0; e < 32 && made < count; ++e) {
                            const uint64_t h = step(h9, alphabet[e]);
                            if (crafted && ((h ^ (h >> 29)) & mask) >= window)
                                continue;
                            key[5] = alphabet[a];
                            key[6] = alphabet[b];
                            key[7] = alphabet[c];
                            key[8] = alphabet[d];
                            key[9] = alphabet[e];
                            text.append(key, 10).append("=1\r\n");
                            ++made;
                        }
                    }
                }
            }
        }
    }
    return text;
}

} // namespace testtext
