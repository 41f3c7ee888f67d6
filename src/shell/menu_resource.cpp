/*
 * Holds the menu as a tree of items and answers questions about it. The tree is built at the first
 * call of Menu_Mel and kept to the end of the program, so the pointers that Find_Menu_Item returns
 * point into it and stay good. Texts are written here in UTF-8 and converted once, when the tree
 * is built. The two text functions work on any item text and do not touch the tree.
 */
#include "shell/menu_resource.h"

#include "platform/encoding.h"

namespace meltora {
namespace {

// A command: its list of items is empty, and that is how Find_In tells it from a popup.
Menu_Item Item(int id, const char* utf8_text, bool enabled, const char* accelerator = "") {
  return {id, Ansi(utf8_text), accelerator, enabled, {}};
}

Menu_Item Popup(const char* utf8_text, std::vector<Menu_Item> items) {
  return {0, Ansi(utf8_text), "", true, std::move(items)};
}

// Items stand in display order, which is not the order of the ids: 107 comes before 106, and 406
// before 405. Texts repeat between popups ("Lit de fusion optimal" is both 201 and 301), so the id
// is what identifies a command.
std::vector<Menu_Item> Build_Menu() {
  constexpr bool on = true, off = false;
  return {
      Popup("Fichier de données",
            {Item(101, "&Nouveau\tCrtl+N", on, "Ctrl+N"),
             Item(102, "&Ouvrir\tCrtl+O", on, "Ctrl+O"), Item(103, "Fermer", off),
             Item(104, "Enregistrer\tCrtl+S", off, "Ctrl+S"), Item(105, "Enregistrer sous", off),
             Popup("Acquisition",
                   {Item(601, "Données générales", off), Item(602, "Qualité fonte", off),
                    Item(603, "Pré-sélection matières", off),
                    Item(604, "Prix et limites matières", off),
                    Item(605, "Valorisation gaz et vent", off),
                    Item(606, "Paramètres thermochimiques", off),
                    Item(607, "Rendements fonte", off), Item(608, "Commentaires", off)}),
             Item(107, "Afficher", off, "Ctrl+A"), Item(106, "Imprimer", off),
             Item(1, "Quitter\tAlt+F4", on, "Alt+F4")}),
      Popup("Calcule",
            {Item(201, "Lit de fusion optimal\tCrtl+X", off, "Ctrl+X"),
             Item(202, "&Valeurs pivot\tCrtl+V", off, "Ctrl+V"), Item(203, "&Balayage…", off)}),
      Popup("Résultats", {Item(301, "Lit de fusion optimal", on), Item(302, "Valeurs pivot", on),
                          Item(303, "&Imprimer\tCrtl+P", off, "Ctrl+P")}),
      Popup("Options", {Item(401, "Options de calcul", on), Item(402, "Matière de référence", on),
                        Item(403, "Configuration", on), Item(404, "Police", on),
                        Item(406, "Imprimante", on), Item(405, "A propos de", on)}),
      Popup("Matières", {Item(501, "Accès base de données EXCEL", on),
                         Item(502, "Rafraichir fichiers matières", off)}),
  };
}

// Searches depth first. For 601 it enters "Fichier de données", passes the commands 101 to 105,
// then finds the item inside "Acquisition". A popup is entered but is not itself an answer.
const Menu_Item* Find_In(const std::vector<Menu_Item>& items, int id) {
  for (const Menu_Item& item : items) {
    if (item.id == id && item.items.empty()) return &item;
    if (const Menu_Item* found = Find_In(item.items, id)) return found;
  }
  return nullptr;
}

}  // namespace

const std::vector<Menu_Item>& Menu_Mel() {
  static const std::vector<Menu_Item> menu = Build_Menu();
  return menu;
}

const Menu_Item* Find_Menu_Item(int id) {
  // 0 is the id that popups carry, so it names no command and is refused before the search.
  return id == 0 ? nullptr : Find_In(Menu_Mel(), id);
}

std::string Menu_Label(const std::string& text) {
  // Without a tab, find gives npos and substr keeps the whole text, so "Fermer" comes back
  // unchanged.
  return text.substr(0, text.find('\t'));
}

// "&Nouveau\tCrtl+N" gives "Nouveau". Every "&" goes, including both of a doubled one.
std::string Plain_Menu_Text(const std::string& text) {
  std::string plain;
  for (char c : Menu_Label(text)) {
    if (c != '&') plain += c;
  }
  return plain;
}

}  // namespace meltora
