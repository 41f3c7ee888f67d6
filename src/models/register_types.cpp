/*
 * Ties numeric type codes to makers, so that the factory can build an empty object from a code
 * read in a file, whose Load then fills it. Load_Member depends on this table, so it must be
 * registered before stored models are read. A code has to keep its class, or existing records
 * would be read with the wrong layout.
 */
#include "models/register_types.h"

#include "models/fonc_multi.h"
#include "models/fourier_series.h"
#include "models/liste_pts.h"
#include "models/paire_fonc.h"
#include "models/polynomials.h"
#include "models/somme_fonc.h"
#include "models/tab_poly.h"
#include "models/vect_fonc.h"

namespace meltora {

void Register_Model_Types(Obj_Factory& factory) {
  factory.Register(15, [](Obj_Factory&) -> std::unique_ptr<Obj_Base> {
    return std::make_unique<Liste_Pts>(15);
  });
  factory.Register(16, [](Obj_Factory&) -> std::unique_ptr<Obj_Base> {
    return std::make_unique<Liste_Pts>(16);
  });
  factory.Register(20, Maker_With_Factory<Fonc_Reel>());
  factory.Register(21, Maker_Of<Serie_Reel>());
  factory.Register(22, Maker_Of<Poly_Puiss>());
  factory.Register(23, Maker_Of<Poly_Pair>());
  factory.Register(24, Maker_Of<Poly_Impair>());
  factory.Register(25, Maker_Of<Serie_Fourier>());
  factory.Register(26, Maker_Of<Serie_Cos>());
  factory.Register(27, Maker_Of<Serie_Sin>());
  factory.Register(28, Maker_With_Factory<Somme_Fonc>());
  factory.Register(29, Maker_With_Factory<Tab_Poly>());
  factory.Register(100, Maker_Of<Fonc_Multi>());
  factory.Register(101, Maker_Of<Fonc_Affine>());
  factory.Register(200, Maker_With_Factory<Vect_Fonc>());
  // Paire_Fonc::Load builds its members through its factory and fails without one.
  factory.Register(300, Maker_With_Factory<Paire_Fonc>());
}

}  // namespace meltora
