/*
 * Builds the usage, help and version texts from the table kCommands. Find looks a command up, and
 * Usage_Of and Help_Text assemble their text from the entry it returns; Usage_For first works out
 * which argument is the command. The functions return strings and print nothing, which leaves the
 * choice of output stream to the caller.
 */
#include "cli/cli_help.h"

#include "cli/cli_options.h"

namespace meltora {
namespace {

// The synopsis goes on the usage line and the text is appended as it is by Help_Text, so each text
// must end with its own newline.
struct Command_Help {
  const char* name;
  const char* synopsis;  // after "meltora-cli [OPTIONS] "
  const char* text;
};

constexpr Command_Help kCommands[] = {
    {"bed", "bed ETUDE",
     "Calcule le lit de fusion optimal de l'étude ETUDE, écrit le fichier de résultats à côté\n"
     "d'elle (extension LIT) et l'affiche. L'étude est vérifiée d'abord : une erreur arrête le\n"
     "calcul (code 1) sans rien écrire, un avertissement est affiché et le calcul se fait.\n"
     "Options : --detail 1|2|3 (1 lit et détail des bilans, 2 lit et synthèse, 3 lit seul),\n"
     "--increment N (résultats nommés des 6 premiers caractères de l'étude suivis de N),\n"
     "--quiet (n'affiche pas les résultats).\n"
     "Code de sortie : 0 fait, 1 erreur, 3 pas de solution.\n"},
    {"pivot", "pivot ETUDE",
     "Calcule les valeurs pivot des matières métalliques de l'étude ETUDE par rapport à la\n"
     "matière de référence (ligne $_Mr), écrit le fichier de résultats (extension PIV) et\n"
     "l'affiche. L'étude est vérifiée d'abord, comme pour bed.\n"
     "Code de sortie : 0 fait, 1 erreur, 3 pas de solution.\n"},
    {"new", "new ETUDE",
     "Crée une étude faite du canevas de données. Un nom seul (ESSAI ou ESSAI.D) la crée dans\n"
     "le dossier de travail, avec l'extension des études ; un chemin la crée là où il dit. Une\n"
     "étude qui existe n'est jamais remplacée.\n"},
    {"refresh", "refresh",
     "Compile les fichiers matières exportés (FERRAILLES.TXT, FONTES.TXT, ADDITIONS.TXT) trouvés\n"
     "dans le dossier des bases en leurs bases, puis les supprime, et dit lesquels l'ont été.\n"},
    {"export-bases", "export-bases",
     "Écrit les fichiers matières (FERRAILLES.TXT, FONTES.TXT, ADDITIONS.TXT) du classeur des\n"
     "matières dans le dossier des bases, sans les compiler : refresh les compile ensuite.\n"},
    {"lp", "lp ETUDE FICHIER",
     "Écrit le programme linéaire du lit de fusion de l'étude au format LP dans FICHIER, pour un\n"
     "autre solveur ou pour le lire : une ligne de commentaire par contrainte, et la constante\n"
     "de l'objectif en commentaire (optimum + constante = coût total du lit).\n"},
    {"check", "check ETUDE",
     "Vérifie l'étude sans rien calculer ni écrire : chaque erreur et chaque avertissement avec\n"
     "le fichier, la ligne, la clé et le texte lu, puis leur nombre.\n"
     "Code de sortie : 0 sans erreur, 1 avec des erreurs.\n"},
    {"bases", "bases [ferrailles|fontes|additions]",
     "Affiche les matières que tiennent les bases (ou l'une d'elles) : nom, classe et analyse\n"
     "principale en %. Avec --csv, un tableau séparé par des points-virgules pour un tableur.\n"},
    {"help", "help [COMMANDE]", "Affiche l'aide, ou celle d'une commande.\n"},
};

// The match is exact and case-sensitive. The pointer refers to the constant table and stays valid
// for the whole run; nullptr means there is no such entry.
const Command_Help* Find(std::string_view name) {
  for (const Command_Help& c : kCommands) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

}  // namespace

// For "lp" the first line is "usage : meltora-cli [OPTIONS] lp ETUDE FICHIER", and the second
// points to "meltora-cli help lp".
std::string Usage_Of(std::string_view command) {
  const Command_Help* help = Find(command);
  if (help == nullptr) return kCliUsage;
  return std::string("usage : meltora-cli [OPTIONS] ") + help->synopsis + "\n(meltora-cli help " +
         help->name + " pour l'aide de la commande)\n";
}

// Takes the first argument that does not start with a dash as the command. It scans the raw
// arguments because a failed Parse_Cli returns no options to read the command from.
std::string Usage_For(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--config" || arg == "--detail" || arg == "--increment") {
      // Steps over the option's value, which would otherwise be taken for the command: in
      // "--detail 9 bed" the 9 is skipped and the usage of bed is returned.
      ++i;
    } else if (!arg.starts_with("-")) {
      return Usage_Of(arg);
    }
  }
  return kCliUsage;
}

// No argument gives the whole usage, while an unknown command gives an empty string, so the caller
// can tell the two apart. Only the first argument is read.
std::string Help_Text(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return kCliUsage;
  const Command_Help* help = Find(arguments.front());
  if (help == nullptr) return {};
  return std::string("usage : meltora-cli [OPTIONS] ") + help->synopsis + "\n\n" + help->text;
}

std::string Version_Text() {
  return std::string("meltora-cli ") + MELTORA_VERSION + "\n";
}

}  // namespace meltora
