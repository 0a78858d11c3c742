// JSON text of the program's code page 437 bytes and of host names.
#include "tool/json_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/cp437.h"

namespace {

// Every byte makes a valid JSON string that reads back as the character
// the screen shows for it; control bytes come back as themselves.
TEST(ToolJsonText, EveryByteReadsBackAsItsCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    std::string out = "x";
    ny94::tool::append_json_string(out, text);
    const nlohmann::json parsed = nlohmann::json::parse(out.substr(1), nullptr, false);
    ASSERT_TRUE(parsed.is_string()) << byte << ": " << out;
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](char c) { return c == 0x7F || (c >= 0 && c < 0x20); }))
        << byte << ": a control byte left as it is";
    std::string expected;
    if (byte < 0x20 || byte == 0x7F) {
      expected = text;
    } else {
      ny94::platform::append_utf8(expected, ny94::platform::cp437_to_unicode(static_cast<uint8_t>(byte)));
    }
    EXPECT_EQ(parsed.get<std::string>(), expected) << byte;
  }
}

TEST(ToolJsonText, HostTextKeepsUtf8AndReplacesWhatIsNotUtf8) {
  const struct {
    std::string host;
    std::string json;
  } cases[] = {
      {"/tmp/caf\xC3\xA9.NY4", "\"/tmp/caf\xC3\xA9.NY4\""},
      {"a\"b\\c\n", "\"a\\\"b\\\\c\\n\""},
      {"bad\xFF\xC3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    std::string out;
    ny94::tool::append_json_host_text(out, c.host);
    EXPECT_EQ(out, c.json);
  }
}

}  // namespace
