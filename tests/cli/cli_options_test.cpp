/*
 * Feeds argument lists, without the program name, to Parse_Cli and checks either the fields of the
 * options it returns or the French message it leaves on refusal. The tests go through Parse, which
 * returns the optional result and hands the message over only to callers that pass a string.
 * Accepted commands, the double dash and refused command lines are covered in turn.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace meltora {
namespace {

std::optional<Cli_Options> Parse(std::vector<std::string> args, std::string* error = nullptr) {
  std::string e;
  auto options = Parse_Cli(args, e);
  if (error != nullptr) *error = e;
  return options;
}

TEST(Parse_Cli, CommandsWithTheirOptions) {
  // Options may stand on either side of the command and its arguments: --config precedes bed,
  // while --detail and --quiet follow the study.
  auto o = Parse({"--config", "a b.OPT", "bed", "etudes/X.D", "--detail", "3", "--quiet"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->config, "a b.OPT");
  EXPECT_EQ(o->command, "bed");
  EXPECT_EQ(o->arguments, std::vector<std::string>{"etudes/X.D"});
  EXPECT_EQ(o->detail, 3);
  EXPECT_TRUE(o->quiet);
  EXPECT_FALSE(o->increment);

  o = Parse({"pivot", "--increment", "12", "X.D"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->increment, 12);
  // No --detail was given on this command line, so 2 is the default.
  EXPECT_EQ(o->detail, 2);

  o = Parse({"lp", "X.D", "X.lp"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->arguments.size(), 2u);
  ASSERT_TRUE(Parse({"refresh"}));
  o = Parse({"bed", "X.D", "--json", "r é.json", "--csv", "r.csv"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->json_file, "r é.json");
  EXPECT_EQ(o->csv_file, "r.csv");
  o = Parse({"compare", "A.D", "B.D", "C.D", "--threads", "3"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->arguments.size(), 3u);
  EXPECT_EQ(o->threads, 3);
  // --price takes the two words after it. The name keeps its spaces and the range is kept as text,
  // so 500:900:50 comes back unsplit.
  o = Parse({"sweep", "A.D", "--price", "Coke de fonderie", "500:900:50"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->sweep_kind, "price");
  EXPECT_EQ(o->sweep_name, "Coke de fonderie");
  EXPECT_EQ(o->sweep_range, "500:900:50");
  o = Parse({"--help"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->help);
}

TEST(Parse_Cli, DoubleDashEndsTheOptions) {
  auto o = Parse({"--quiet", "lp", "--", "-x.D", "--help"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, "lp");
  // After the double dash even --help is a plain argument, while --quiet, given before it, still
  // counts.
  EXPECT_EQ(o->arguments, (std::vector<std::string>{"-x.D", "--help"}));
  EXPECT_TRUE(o->quiet);
  EXPECT_FALSE(o->help);
  std::string error;
  EXPECT_FALSE(Parse({"bed", "-x.D"}, &error));
  EXPECT_EQ(error, "option inconnue -x.D");
}

TEST(Parse_Cli, UsageErrors) {
  // Number values must be numeric to the end: 2x is refused and not read as 2.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "aucune commande"},
      {{"cook", "X.D"}, "commande inconnue cook"},
      {{"bed"}, "bed prend 1 argument(s)"},
      {{"refresh", "X"}, "refresh prend 0 argument(s)"},
      {{"bed", "X.D", "--detail", "4"}, "--detail prend 1, 2 ou 3"},
      {{"bed", "X.D", "--detail", "2x"}, "--detail prend 1, 2 ou 3"},
      {{"bed", "X.D", "--increment", "-1"}, "--increment prend un nombre entier de 0 à 32767"},
      {{"bed", "X.D", "--config"}, "il manque la valeur de --config"},
      {{"bed", "X.D", "--verbose"}, "option inconnue --verbose"},
      {{"compare"}, "compare prend au moins une étude"},
      {{"new", "X.D", "--json", "x.json"}, "--json et --csv vont avec bed et pivot"},
      {{"bed", "X.D", "--csv"}, "il manque la valeur de --csv"},
      {{"sweep", "X.D"}, "sweep demande --price ou --target"},
      {{"bed", "X.D", "--target", "C", "3:4:0.1"}, "--price et --target vont avec sweep"},
      {{"sweep", "X.D", "--price", "Coke"}, "--price prend deux valeurs : NOM DE:A:PAS"},
      {{"compare", "X.D", "--threads", "0"}, "--threads prend un nombre entier de 1 à 256"},
  };
  // The wording is compared whole, so a changed message must be changed in the table too.
  for (const auto& [args, message] : cases) {
    std::string error;
    EXPECT_FALSE(Parse(args, &error));
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace meltora
