/*
 * Deals one row of tiles, a letter or a bomb for each column, and then removes the dealer. Each
 * column has its own table, and a number drawn from state().random picks a slot in it. Slots are
 * drawn independently and not used up, so a tile can come again in the next row.
 */
#include "play/dealer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>

#include "common/game_state.h"
#include "common/layout.h"
#include "engine/world.h"
#include "play/bomb.h"
#include "play/letter.h"

namespace stackspell {
namespace {

constexpr double deal_y = -60;
constexpr std::uint64_t table_size = 105;
constexpr char bomb_slot = '+';

// One table for each column: the same hundred letters and five bombs, in an order of its own.
constexpr std::array<std::string_view, column_xs.size()> deal_tables{
    "TEIAUATOD+LIYVJNADUONHKSASFIBUMRGAURPCEE+ETEIIIRSOODI"
    "FCEGVNOETMNESAESEORTLWXNAS+YANPEDIBA+EHOOLIGLRRZ+TQW",
    "NAAAEPIPU+ITUCRIOHOINWESAAEERMINELTRABEGFSEYKMLROODI+"
    "NTFGYOAOUNR+V+VTRNUSIQIHATZXSWJGTALDOCEESEEDSBLEDIO+",
    "AUVRANMEOSNIGYSINDNEQIDHX+EUNESFIEABHI+ATLKMUERA+OCOT"
    "ETOVWLOONIGPLOIE+EBLDSAUDPCAOESZSRFAYAGTERRIIETTJ+WR",
    "EAAUO+OELOMTTAOIESDCIISNBG+RVOAEDIEONSLSSOLA+AEFGZPDE"
    "VUBWREQMILYEEPTE+ANIIU+ATRNYHNSRRNDXGOTCIWREIFKUTJAH",
    "EV+PIGTMCSDOTIERSRKBPNUNYNZTSLRRAEGAW+SEOERAELEIDAOEI"
    "UNODSWNSNAXUHRIMJIEAFFOO+BADTOAOTE+UEHQCLIEVLAII+YTG",
    "ISEESRVEDGSSUCRYKANTBWULIACOTEGAEEXTOWIRNNFYO+AJDAA+M"
    "EABAEPZUENU+NLHILIODSOR+MSQT+PTVNIGTIRFIEOODOHAREIEL",
    "ETASYGOFIELDV+EEIIWIRNIHAPDE+ROFNRQLEEANSIKYIDW+NOSGR"
    "CMGEEXB+SAOAOAOAUUOATZRSJCEVIBLINRELETOSUTUNDHPATMT+",
};

// Compares the count of each letter and of the bomb with the first table's, so a slip made while
// editing one table stops the build instead of shifting the odds in one column.
constexpr bool holds_the_same_tiles(std::string_view table) {
  const auto holds_as_many = [table](char tile) {
    return std::ranges::count(table, tile) == std::ranges::count(deal_tables.front(), tile);
  };
  return table.size() == table_size &&
         std::ranges::all_of(std::string_view{"+ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, holds_as_many);
}
static_assert(std::ranges::all_of(deal_tables, holds_the_same_tiles));

// Not a standard distribution: those differ between libraries, and a seed must deal the same rows
// everywhere.
std::size_t draw_slot(std::mt19937& random) {
  // Scales a 32-bit draw to a slot from 0 to 104: a draw of 2147483648, half the range, gives 52.
  // The product needs 64 bits, which table_size supplies by its type.
  return random() * table_size >> std::mt19937::word_size;
}

}  // namespace

void cnt_Random::on_create() {
  for (std::size_t column = 0; column < column_xs.size(); ++column) {
    // One draw a column, from left to right; another draw in between, or another order, would
    // change what a seed deals.
    const std::size_t Letterblock = draw_slot(state().random);
    const char tile = deal_tables[column][Letterblock];
    const Point place{static_cast<double>(column_xs[column]), deal_y};
    if (tile == bomb_slot) {
      world().create<Bomb>(place);
    } else {
      world().create<Letter>(place, tile);
    }
  }
  world().remove(self());
}

}  // namespace stackspell
