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
    "  compare ETUDE... les lits de fusion de plusieurs études côte à côte, écarts à la première\n"
    "  sweep ETUDE --price \"NOM\" DE:A:PAS | --target C|Si DE:A:PAS\n"
    "                   le lit de fusion recalculé le long d'un prix ou d'une teneur visée\n"
    "options:\n"
    "  --config FICHIER fichier de configuration (par défaut Mel_Def.OPT du dossier courant)\n"
    "  --detail 1|2|3   1 lit et détail des bilans, 2 lit et synthèse (défaut), 3 lit seul\n"
    "  --increment N    résultats nommés des 6 premiers caractères de l'étude suivis de N\n"
    "  --quiet          n'affiche pas les résultats\n"
    "  --json FICHIER   bed, pivot : les résultats aussi en JSON\n"
    "  --csv FICHIER    bed, pivot : les résultats aussi en CSV (séparateur ;)\n"
    "  --threads N      compare, sweep : nombre de calculs simultanés (défaut : un par "
    "processeur)\n"
    "  --help           ce texte\n"
    "code de sortie : 0 fait, 1 erreur, 2 erreur d'usage, 3 pas de solution\n";

namespace {

constexpr std::size_t kAtLeastOne = static_cast<std::size_t>(-1);

bool Parse_Int(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

const std::map<std::string, std::size_t>& Arities() {
  static const std::map<std::string, std::size_t> arities = {{"bed", 1},
                                                             {"pivot", 1},
                                                             {"new", 1},
                                                             {"refresh", 0},
                                                             {"lp", 2},
                                                             {"export-bases", 0},
                                                             {"compare", kAtLeastOne},
                                                             {"sweep", 1}};
  return arities;
}

}  // namespace

std::optional<Cli_Options> Parse_Cli(const std::vector<std::string>& args, std::string& error) {
  Cli_Options options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--price" || arg == "--target") {
      if (i + 2 >= args.size()) {
        error = arg + " prend deux valeurs : " + (arg == "--price" ? "NOM" : "C|Si") + " DE:A:PAS";
        return std::nullopt;
      }
      options.sweep_kind = arg.substr(2);
      options.sweep_name = args[++i];
      options.sweep_range = args[++i];
    } else if (arg == "--json" || arg == "--csv") {
      if (!has_value) {
        error = "il manque la valeur de " + arg;
        return std::nullopt;
      }
      (arg == "--json" ? options.json_file : options.csv_file) = args[++i];
    } else if (arg == "--threads") {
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
      positional.push_back(arg);
    }
  }
  if (options.help) return options;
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
  if (arity->second == kAtLeastOne) {
    if (options.arguments.empty()) {
      error = options.command + " prend au moins une étude";
      return std::nullopt;
    }
  } else if (options.arguments.size() != arity->second) {
    error = options.command + " prend " + std::to_string(arity->second) + " argument(s)";
    return std::nullopt;
  }
  const bool computes = options.command == "bed" || options.command == "pivot";
  if (!computes && (!options.json_file.empty() || !options.csv_file.empty())) {
    error = "--json et --csv vont avec bed et pivot";
    return std::nullopt;
  }
  if ((options.command == "sweep") != !options.sweep_kind.empty()) {
    error = options.command == "sweep" ? "sweep demande --price ou --target"
                                       : "--price et --target vont avec sweep";
    return std::nullopt;
  }
  return options;
}

}  // namespace meltora
