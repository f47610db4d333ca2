/*
 * Checks recordText and parseRecordText as a pair: what one writes the other must read back equal,
 * and bad text must come back as an error that names the file and the reason. The text is a JSON
 * object with a "format" number and a "values" object. The optional third argument of
 * parseRecordText tells a file from a newer format apart from a damaged one.
 */
#include "platform/storage/record_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace eq {
namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

// nested(2) gives "k":[[]], so depth is the number of lists inside each other, the innermost one
// empty.
std::string nested(int depth) {
  return R"({"format":1,"values":{"k":)" + std::string(depth, '[') + std::string(depth, ']') + "}}";
}

TEST(RecordFormat, EveryValueTypeSurvivesTextAndBack) {
  // "huge" is the largest finite double and "tiny" the smallest positive one, so lost digits or
  // range would show. The empty key is allowed as well.
  RecordValues values = {
      {"none", Value()},
      {"yes", Value(true)},
      {"no", Value(false)},
      {"whole", Value(42)},
      {"fraction", Value(-0.1)},
      {"huge", Value(1.7976931348623157e308)},
      {"tiny", Value(5e-324)},
      {"empty text", Value("")},
      {"unicode", Value("caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x94\x91 \"quoted\"\n")},
      {"empty list", Value(Value::List{})},
      {"nested", Value(Value::List{Value(1), Value(Value::List{Value("a"), Value(Value::List{})}),
                                   Value(), Value(true)})},
      {"", Value("empty key")},
  };
  Result<RecordValues> back = parseRecordText(recordText(values), "test");
  ASSERT_TRUE(back) << back.error().message();
  EXPECT_EQ(back.value(), values);
}

TEST(RecordFormat, BadUtf8IsWrittenReplacedInsteadOfThrowing) {
  Result<RecordValues> back = parseRecordText(recordText({{"k", Value("a\xff" "b")}}), "test");
  ASSERT_TRUE(back) << back.error().message();
  // The byte FF can't occur in UTF-8; EF BF BD is the replacement character U+FFFD. The literals
  // are split so that b isn't read as part of the hex escape.
  EXPECT_EQ(back->at("k").asText(), "a\xef\xbf\xbd" "b");
}

TEST(RecordFormat, ListsNestedUpToTheLimitAreRead) {
  Result<RecordValues> back = parseRecordText(nested(kMaxValueDepth), "test");
  ASSERT_TRUE(back) << back.error().message();
}

struct BadText {
  std::string text;
  std::string reasonPart;
};

TEST(RecordFormat, RefusesBadTextWithAReasonThatNamesTheFile) {
  // The s suffix keeps the zero byte in its text. Reasons give the path to the bad value: in
  // [1,[{}]] the object is item 0 of item 1, hence 'k'[1][0]. A depth of 100000 must end in the
  // same plain error as one level too many.
  const BadText cases[] = {
      {"", "not valid JSON"},
      {"{\"format\":1,\"values\":{}", "not valid JSON"},
      {"{\"format\":1,\0\"values\":{}}"s, "not valid JSON"},
      {"\xff\xfe", "not valid JSON"},
      {"[1]", "must hold a JSON object"},
      {R"({"values":{}})", "\"format\" is missing"},
      {R"({"format":"1","values":{}})", "whole number"},
      {R"({"format":0,"values":{}})", "whole number"},
      {R"({"format":-1,"values":{}})", "whole number"},
      {R"({"format":1.5,"values":{}})", "whole number"},
      {R"({"format":1})", "\"values\" must be a JSON object"},
      {R"({"format":1,"values":[]})", "\"values\" must be a JSON object"},
      {R"({"format":1,"values":{"k":{"a":1}}})", "values.'k': an object is not a stored value"},
      {R"({"format":1,"values":{"k":[1,[{}]]}})", "values.'k'[1][0]: an object"},
      {R"({"format":1,"values":{"k":1e999}})", "out of range"},
      {nested(kMaxValueDepth + 1), "nested deeper"},
      {nested(100000), "nested deeper"},
  };
  for (const BadText& c : cases) {
    // Starts as true, so the check below passes only if the parser itself resets the flag on
    // ordinary errors.
    bool newer = true;
    Result<RecordValues> parsed = parseRecordText(c.text, "/data/save.record.json", &newer);
    // Shortened because one of the texts is over 200000 characters long.
    ASSERT_FALSE(parsed) << c.text.substr(0, 60);
    EXPECT_THAT(parsed.error().message(), HasSubstr("/data/save.record.json")) << c.text.substr(0, 60);
    EXPECT_THAT(parsed.error().message(), HasSubstr(c.reasonPart)) << c.text.substr(0, 60);
    EXPECT_FALSE(newer) << c.text.substr(0, 60);
  }
}

TEST(RecordFormat, NewerFormatIsRefusedAndFlagged) {
  // Starts as false here, so a true result has to come from the parser.
  bool newer = false;
  // Checked before the shape: a newer version may lay values out differently.
  Result<RecordValues> parsed = parseRecordText(R"({"format":2,"values":[]})", "f", &newer);
  ASSERT_FALSE(parsed);
  EXPECT_TRUE(newer);
  EXPECT_THAT(parsed.error().reason, HasSubstr("newer version of the game (format 2"));
  EXPECT_THAT(parsed.error().reason, HasSubstr("update the game"));
}

TEST(RecordFormat, UnknownTopLevelMembersAreIgnored) {
  Result<RecordValues> parsed = parseRecordText(R"({"format":1,"note":{},"values":{"a":true}})", "f");
  ASSERT_TRUE(parsed) << parsed.error().message();
  EXPECT_EQ(parsed.value(), (RecordValues{{"a", Value(true)}}));
}

}  // namespace
}  // namespace eq
