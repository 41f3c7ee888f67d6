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
    "options:\n"
    "  --config FICHIER fichier de configuration (par défaut Mel_Def.OPT du dossier courant)\n"
    "  --detail 1|2|3   1 lit et détail des bilans, 2 lit et synthèse (défaut), 3 lit seul\n"
    "  --increment N    résultats nommés des 6 premiers caractères de l'étude suivis de N\n"
    "  --sensitivity    bed : ajoute la sensibilité du lit (plages de prix, coûts marginaux)\n"
    "  --quiet          n'affiche pas les résultats\n"
    "  --csv            bases : un tableau pour un tableur (séparateur ;)\n"
    "  --help           ce texte\n"
    "  --version        la version du programme\n"
    "  --               la fin des options (pour un nom qui commence par -)\n"
    "code de sortie : 0 fait, 1 erreur, 2 erreur d'usage, 3 pas de solution\n";

namespace {

bool Parse_Int(const std::string& text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

struct Arity {
  std::size_t least;
  std::size_t most;
};

const std::map<std::string, Arity>& Arities() {
  static const std::map<std::string, Arity> arities = {
      {"bed", {1, 1}},     {"pivot", {1, 1}}, {"new", {1, 1}},
      {"refresh", {0, 0}}, {"lp", {2, 2}},    {"check", {1, 1}},
      {"help", {0, 1}},    {"bases", {0, 1}}, {"export-bases", {0, 0}}};
  return arities;
}

}  // namespace

std::optional<Cli_Options> Parse_Cli(const std::vector<std::string>& args, std::string& error) {
  Cli_Options options;
  std::vector<std::string> positional;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
    } else if (arg == "--csv") {
      options.csv = true;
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
  if (options.arguments.size() < least || options.arguments.size() > most) {
    error = options.command + " prend " + std::to_string(least) +
            (most > least ? " ou " + std::to_string(most) : std::string()) + " argument(s)";
    return std::nullopt;
  }
  return options;
}

}  // namespace meltora
