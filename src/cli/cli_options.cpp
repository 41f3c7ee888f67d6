/*
 * Turns the command-line arguments into a Cli_Options or an error text. Parse_Cli walks the
 * arguments once from left to right, storing options as it meets them and collecting the other
 * words. The first of these words becomes the command, whose argument count is then checked
 * against Arities, followed by the options tied to particular commands. Order matters for --csv,
 * whose meaning depends on the command word already seen.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <map>

namespace meltora {

const char* const kCliUsage =
    "usage : meltora-cli [OPTIONS] COMMANDE ...\n"
    "  bed ETUDE        lit de fusion optimal : écrit le fichier de résultats et l'affiche\n"
    "  pivot ETUDE      valeurs pivot : écrit le fichier de résultats et l'affiche\n"
    "  new ETUDE        nouvelle étude faite du canevas de données, enregistrée sous ETUDE\n"
    "  refresh          prend en compte le classeur des matières et les fichiers matières "
    "exportés\n"
    "  export-bases     écrit les fichiers matières du classeur, sans les compiler\n"
    "  lp ETUDE FICHIER le programme du lit de fusion de ETUDE, au format LP\n"
    "  check ETUDE      vérifie l'étude : erreurs et avertissements, ligne par ligne\n"
    "  bases [BASE]     les matières des bases (ferrailles, fontes, additions) ; --csv\n"
    "  help [COMMANDE]  l'aide d'une commande\n"
    "  compare ETUDE... les lits de fusion de plusieurs études côte à côte, écarts à la première\n"
    "  sweep ETUDE --price \"NOM\" DE:A:PAS | --target C|Si DE:A:PAS\n"
    "                   le lit de fusion recalculé le long d'un prix ou d'une teneur visée\n"
    "options:\n"
    "  --config FICHIER fichier de configuration (par défaut Mel_Def.OPT du dossier courant)\n"
    "  --detail 1|2|3   1 lit et détail des bilans, 2 lit et synthèse (défaut), 3 lit seul\n"
    "  --increment N    résultats nommés des 6 premiers caractères de l'étude suivis de N\n"
    "  --sensitivity    bed : ajoute la sensibilité du lit (plages de prix, coûts marginaux)\n"
    "  --quiet          n'affiche pas les résultats\n"
    "  --json FICHIER   bed, pivot : les résultats aussi en JSON\n"
    "  --csv [FICHIER]  bed, pivot (après la commande) : les résultats aussi en CSV (séparateur "
    ";)\n"
    "                   bases : un tableau pour un tableur (séparateur ;)\n"
    "  --threads N      compare, sweep : nombre de calculs simultanés (défaut : un par "
    "processeur)\n"
    "  --help           ce texte\n"
    "  --version        la version du programme\n"
    "  --               la fin des options (pour un nom qui commence par -)\n"
    "code de sortie : 0 fait, 1 erreur, 2 erreur d'usage, 3 pas de solution\n";

namespace {

// The largest std::size_t, used as an upper bound that means no limit.
constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

// The command typed so far writes results (bed or pivot).
bool Writes_Results(const std::vector<std::string>& positional) {
  return !positional.empty() && (positional[0] == "bed" || positional[0] == "pivot");
}

// Accepts the text only if all of it is a number within the inclusive range: "12x" stops before
// the end and "" yields an error code. A number out of range has already been stored in value when
// false is returned, so callers must not use it then.
bool Parse_Int(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// Inclusive bounds on the number of arguments after the command word.
struct Arity {
  std::size_t least;
  std::size_t most;
};

// This map also serves as the list of known commands: Parse_Cli rejects a name that is not in it.
// A new command needs a branch in Run_Cli or Dispatch as well, since Dispatch hands whatever it
// does not recognise to Bases_Command.
const std::map<std::string, Arity>& Arities() {
  static const std::map<std::string, Arity> arities = {
      {"bed", {1, 1}},          {"pivot", {1, 1}},           {"new", {1, 1}},  {"refresh", {0, 0}},
      {"lp", {2, 2}},           {"check", {1, 1}},           {"help", {0, 1}}, {"bases", {0, 1}},
      {"export-bases", {0, 0}}, {"compare", {1, kAnyCount}}, {"sweep", {1, 1}}};
  return arities;
}

}  // namespace

// Stops at the first error. When an option is repeated, the last value wins.
std::optional<Cli_Options> Parse_Cli(const std::vector<std::string>& args, std::string& error) {
  Cli_Options options;
  std::vector<std::string> positional;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Tells only that another argument follows, not what it looks like: "--config --quiet" takes
    // "--quiet" as the file name.
    const bool has_value = i + 1 < args.size();
    if (options_ended) {
      positional.push_back(arg);  // a file name that starts with "-"
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--sensitivity") {
      options.sensitivity = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--csv" && Writes_Results(positional)) {
      // After bed or pivot, the file of the results; otherwise the table of bases.
      if (!has_value) {
        error = "il manque la valeur de " + arg;
        return std::nullopt;
      }
      options.csv_file = args[++i];
    } else if (arg == "--csv") {
      // Also reached when --csv comes before the command word: "--csv bed E" sets this flag and
      // consumes no file name.
      options.csv = true;
    } else if (arg == "--price" || arg == "--target") {
      // Both values must exist before either is read: in "sweep E --price X" the option is at
      // index 2 of 4 arguments, and 2 + 2 >= 4 is an error.
      if (i + 2 >= args.size()) {
        error = arg + " prend deux valeurs : " + (arg == "--price" ? "NOM" : "C|Si") + " DE:A:PAS";
        return std::nullopt;
      }
      // Dropping the two dashes leaves "price" or "target". A non-empty sweep_kind also records
      // that one of these options was given, which the last check relies on.
      options.sweep_kind = arg.substr(2);
      options.sweep_name = args[++i];
      options.sweep_range = args[++i];
    } else if (arg == "--json") {
      if (!has_value) {
        error = "il manque la valeur de " + arg;
        return std::nullopt;
      }
      options.json_file = args[++i];
    } else if (arg == "--threads") {
      // The test of has_value comes first because it guards the read of args[i + 1]; the index
      // moves on only once the value is accepted.
      if (!has_value || !Parse_Int(args[i + 1], 1, 256, options.threads)) {
        error = "--threads prend un nombre entier de 1 à 256";
        return std::nullopt;
      }
      ++i;
    } else if (arg == "--config" || arg == "--detail" || arg == "--increment") {
      if (!has_value) {
        error = "il manque la valeur de " + arg;
        return std::nullopt;
      }
      const std::string& value = args[++i];
      int number = 0;
      if (arg == "--config") {
        options.config = value;
      } else if (arg == "--detail") {
        if (!Parse_Int(value, 1, 3, number)) {
          error = "--detail prend 1, 2 ou 3";
          return std::nullopt;
        }
        options.detail = number;
      } else {
        // The upper bound is the largest value of std::int16_t, the type Apply_Options casts the
        // increment to.
        if (!Parse_Int(value, 0, 32767, number)) {
          error = "--increment prend un nombre entier de 0 à 32767";
          return std::nullopt;
        }
        options.increment = number;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "option inconnue " + arg;
      return std::nullopt;
    } else {
      // Besides ordinary words, a lone "-" and an empty argument end up here, as the option test
      // needs a dash and at least one more character.
      positional.push_back(arg);
    }
  }
  // Help and version need no command, so they return before the checks below and leave command and
  // arguments empty. An invalid option has still been refused by the loop.
  if (options.help || options.version) return options;
  if (positional.empty()) {
    error = "aucune commande";
    return std::nullopt;
  }
  options.command = positional.front();
  options.arguments.assign(positional.begin() + 1, positional.end());
  const auto arity = Arities().find(options.command);
  if (arity == Arities().end()) {
    error = "commande inconnue " + options.command;
    return std::nullopt;
  }
  const auto [least, most] = arity->second;
  // Without an upper limit only the lower bound applies: "compare" with no study fails here.
  if (most == kAnyCount && options.arguments.size() < least) {
    error = options.command + " prend au moins une étude";
    return std::nullopt;
  }
  // "lp E" has one argument where two are needed and gives "lp prend 2 argument(s)"; "help a b"
  // gives "help prend 0 ou 1 argument(s)".
  if (most != kAnyCount && (options.arguments.size() < least || options.arguments.size() > most)) {
    error = options.command + " prend " + std::to_string(least) +
            (most > least ? " ou " + std::to_string(most) : std::string()) + " argument(s)";
    return std::nullopt;
  }
  const bool computes = options.command == "bed" || options.command == "pivot";
  if (!computes && (!options.json_file.empty() || !options.csv_file.empty())) {
    error = "--json et --csv vont avec bed et pivot";
    return std::nullopt;
  }
  // Comparing the two conditions with != acts as an exclusive or: sweep without a range fails, and
  // so does a range with another command.
  if ((options.command == "sweep") != !options.sweep_kind.empty()) {
    error = options.command == "sweep" ? "sweep demande --price ou --target"
                                       : "--price et --target vont avec sweep";
    return std::nullopt;
  }
  return options;
}

}  // namespace meltora
