// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerWordPool: the words the maker's benchmarks draw their lists from, as a class's lists mix
// them: animals, countries and fruits of three to twelve letters. The maker was never tuned on
// this list; its tests and its development used other words.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/MakerTestSupport.h"

namespace glimmerset::bench {

// Animals, countries and fruits mixed in one list, all capitals; DrawList filters this list by
// length on each call, so the limit a benchmark passes decides how many words remain to be drawn
// from.
inline const std::vector<std::string> kWordPool = {
    "AARDVARK", "ALLIGATOR", "ALPACA", "ANTEATER", "ANTELOPE", "ARMADILLO", "BADGER", "BARRACUDA", "BEAVER",
    "BISON", "BUFFALO", "BUTTERFLY", "CAMEL", "CANARY", "CARIBOU", "CHEETAH", "CHICKEN", "CHIPMUNK", "COBRA",
    "COUGAR", "COYOTE", "CRANE", "CRICKET", "CROW", "DINGO", "DOLPHIN", "DONKEY", "DRAGONFLY", "DUCK", "EAGLE",
    "FALCON", "FERRET", "FINCH", "FLAMINGO", "FROG", "GAZELLE", "GECKO", "GERBIL", "GIBBON", "GOOSE", "GORILLA",
    "GRASSHOPPER", "HAMSTER", "HARE", "HAWK", "HEDGEHOG", "HERON", "HIPPO", "HORSE", "HYENA", "IGUANA", "IMPALA",
    "JACKAL", "JAGUAR", "JELLYFISH", "KANGAROO", "KOALA", "LADYBIRD", "LEMUR", "LEOPARD", "LION", "LIZARD",
    "LLAMA", "LOBSTER", "LYNX", "MACAW", "MAGPIE", "MANATEE", "MEERKAT", "MOLE", "MONKEY", "MOOSE", "MOUSE",
    "OCTOPUS", "OSTRICH", "OTTER", "OWL", "PANDA", "PANTHER", "PARROT", "PEACOCK", "PELICAN", "PENGUIN",
    "PIGEON", "PORCUPINE", "POSSUM", "PUFFIN", "PUMA", "RABBIT", "RACCOON", "RAVEN", "REINDEER", "RHINO",
    "ROBIN", "SALMON", "SCORPION", "SEAL", "SHARK", "SHEEP", "SKUNK", "SLOTH", "SNAIL", "SPIDER", "SQUID",
    "SQUIRREL", "STARLING", "STORK", "SWAN", "TIGER", "TOAD", "TORTOISE", "TOUCAN", "TURKEY", "TURTLE",
    "VULTURE", "WALRUS", "WEASEL", "WHALE", "WOLF", "WOMBAT", "YAK", "ZEBRA", "ALBANIA", "ALGERIA", "ANGOLA",
    "ARGENTINA", "ARMENIA", "AUSTRALIA", "AUSTRIA", "BELGIUM", "BOLIVIA", "BRAZIL", "BULGARIA", "CAMBODIA",
    "CAMEROON", "CANADA", "CHILE", "CHINA", "COLOMBIA", "CROATIA", "CUBA", "CYPRUS", "DENMARK", "ECUADOR",
    "EGYPT", "ESTONIA", "ETHIOPIA", "FINLAND", "FRANCE", "GAMBIA", "GEORGIA", "GERMANY", "GHANA", "GREECE",
    "GUATEMALA", "HAITI", "HONDURAS", "HUNGARY", "ICELAND", "INDIA", "INDONESIA", "IRAN", "IRAQ", "IRELAND",
    "ISRAEL", "ITALY", "JAMAICA", "JAPAN", "JORDAN", "KENYA", "LATVIA", "LEBANON", "LIBERIA", "LIBYA",
    "LITHUANIA", "MALAWI", "MALAYSIA", "MALI", "MALTA", "MEXICO", "MONGOLIA", "MOROCCO", "NEPAL", "NIGERIA",
    "NORWAY", "OMAN", "PAKISTAN", "PANAMA", "PARAGUAY", "PERU", "POLAND", "PORTUGAL", "QATAR", "ROMANIA",
    "RUSSIA", "RWANDA", "SENEGAL", "SERBIA", "SLOVAKIA", "SOMALIA", "SPAIN", "SUDAN", "SWEDEN", "SYRIA",
    "TAIWAN", "THAILAND", "TUNISIA", "UGANDA", "UKRAINE", "URUGUAY", "VIETNAM", "YEMEN", "ZAMBIA", "ZIMBABWE",
    "APPLE", "APRICOT", "AVOCADO", "BANANA", "BLACKBERRY", "BLUEBERRY", "CANTALOUPE", "CHERRY", "COCONUT",
    "CRANBERRY", "CURRANT", "DATE", "DURIAN", "ELDERBERRY", "FIG", "GOOSEBERRY", "GRAPE", "GRAPEFRUIT", "GUAVA",
    "KIWI", "KUMQUAT", "LEMON", "LIME", "LYCHEE", "MANDARIN", "MANGO", "MELON", "NECTARINE", "OLIVE", "ORANGE",
    "PAPAYA", "PASSIONFRUIT", "PEACH", "PEAR", "PERSIMMON", "PINEAPPLE", "PLUM", "POMEGRANATE", "QUINCE",
    "RAISIN", "RASPBERRY", "RHUBARB", "SATSUMA", "STRAWBERRY", "TANGERINE", "WATERMELON"};

// count different words of the pool, drawn by seed; none longer than longest.
inline std::vector<std::string> DrawList(std::size_t count, std::uint32_t seed, std::size_t longest = 40) {
  // A filtered copy is built on every call, keeping kWordPool's order, so the pool itself never
  // changes and the same arguments always give DrawWords the same input.
  std::vector<std::string> pool;
  // size() counts bytes, which equals letters here because every pool word is plain ASCII
  // capitals; a limit of 10, as the 10 by 10 density run passes, drops GRASSHOPPER, POMEGRANATE
  // and PASSIONFRUIT, while the default of 40 keeps the whole pool.
  for (const std::string& word : kWordPool)
    if (word.size() <= longest) pool.push_back(word);
  // The draw itself, including how the seed picks words and what happens when count exceeds the
  // filtered pool, is left to testing::DrawWords; count and seed are passed through unchanged.
  return testing::DrawWords(pool, count, seed);
}

}  // namespace glimmerset::bench
