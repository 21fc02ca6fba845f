#pragma once

#include <cstdint>
#include <string_view>

namespace pomarelle::cli {

// The fruit characters by id 1 to 10; empty for any other id.
std::string_view FruitName(std::int32_t fruitId);

// The face parts by the id their palette templates carry, 41 to 51; empty
// for any other id.
std::string_view PartName(std::int32_t templateId);

} // namespace pomarelle::cli
