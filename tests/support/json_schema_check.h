/*
 * Walks a schema and a document together and gathers every fault met in one list, each text
 * starting with the path of the value at fault. Check applies a schema node's keywords to one
 * value and hands objects to Check_Object, which calls Check again for each member that has a
 * schema. A $ref or a oneOf option is checked against the same value at the same path. A $ref that
 * can't be resolved throws instead of adding a fault.
 */
#pragma once
// A JSON Schema check for the keywords the project's schemas use: type, const, enum,
// properties, required, additionalProperties, items, oneOf and local $ref. Any other keyword
// is reported as a failure, so that a schema never passes by being misread.
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace meltora::testing {

class Json_Schema_Check {
 public:
  explicit Json_Schema_Check(nlohmann::json schema) : root_(std::move(schema)) {}

  // The faults of doc, one text each ("/materials/0/price: not a number"); none when valid.
  std::vector<std::string> Faults(const nlohmann::json& doc) const {
    // The path of the root is empty, so a fault of the whole document reads ": not object".
    std::vector<std::string> faults;
    Check(root_, doc, "", faults);
    return faults;
  }

 private:
  static bool Has_Type(const nlohmann::json& v, const std::string& type) {
    if (type == "object") return v.is_object();
    if (type == "array") return v.is_array();
    if (type == "string") return v.is_string();
    if (type == "boolean") return v.is_boolean();
    if (type == "null") return v.is_null();
    if (type == "integer") return v.is_number_integer() || v.is_number_unsigned();
    if (type == "number") return v.is_number();
    return false;
  }

  const nlohmann::json& Resolve(const std::string& ref) const {
    const std::string prefix = "#/$defs/";
    // All that follows the prefix is one key of $defs: "#/$defs/price" looks up "price", and at()
    // throws when it is absent.
    if (ref.rfind(prefix, 0) != 0) throw std::runtime_error("unsupported $ref " + ref);
    return root_.at("$defs").at(ref.substr(prefix.size()));
  }

  void Check(const nlohmann::json& s, const nlohmann::json& v, const std::string& at,
             std::vector<std::string>& faults) const {
    static const std::set<std::string> known = {
        "$schema", "$id",  "$defs",      "title",    "description",          "type",
        "const",   "enum", "properties", "required", "additionalProperties", "items",
        "oneOf",   "$ref"};
    // Only schema nodes that the walk reaches are examined, so an unknown keyword under a property
    // absent from the document goes unreported.
    for (const auto& [key, _] : s.items()) {
      if (known.count(key) == 0) faults.push_back(at + ": schema keyword " + key + " not checked");
    }
    // Keywords beside $ref still apply. operator[] on a const json needs an existing key, hence
    // the contains() before each lookup.
    if (s.contains("$ref")) Check(Resolve(s["$ref"]), v, at, faults);
    if (s.contains("type") && !Has_Type(v, s["type"])) {
      faults.push_back(at + ": not " + s["type"].get<std::string>());
      // The other keywords would only add follow-on faults to a value of the wrong type.
      return;
    }
    if (s.contains("const") && v != s["const"]) faults.push_back(at + ": not " + s["const"].dump());
    if (s.contains("enum") && std::find(s["enum"].begin(), s["enum"].end(), v) == s["enum"].end()) {
      faults.push_back(at + ": " + v.dump() + " not among " + s["enum"].dump());
    }
    if (s.contains("oneOf")) {
      int matching = 0;
      for (const auto& option : s["oneOf"]) {
        // Each option gets its own list, so that a failed option leaves no faults in the caller's;
        // two empty lists give "matches 2 of oneOf".
        std::vector<std::string> sub;
        Check(option, v, at, sub);
        if (sub.empty()) ++matching;
      }
      if (matching != 1)
        faults.push_back(at + ": matches " + std::to_string(matching) + " of oneOf");
    }
    if (v.is_object()) Check_Object(s, v, at, faults);
    if (v.is_array() && s.contains("items")) {
      for (std::size_t i = 0; i < v.size(); ++i) {
        Check(s["items"], v[i], at + "/" + std::to_string(i), faults);
      }
    }
  }

  void Check_Object(const nlohmann::json& s, const nlohmann::json& v, const std::string& at,
                    std::vector<std::string>& faults) const {
    if (s.contains("required")) {
      for (const auto& key : s["required"]) {
        if (!v.contains(key.get<std::string>())) faults.push_back(at + ": lacks " + key.dump());
      }
    }
    // additionalProperties governs just the keys that properties doesn't name; with neither, a key
    // is accepted.
    for (const auto& [key, value] : v.items()) {
      const std::string here = at + "/" + key;
      if (s.contains("properties") && s["properties"].contains(key)) {
        Check(s["properties"][key], value, here, faults);
      } else if (s.contains("additionalProperties")) {
        const auto& extra = s["additionalProperties"];
        if (extra.is_boolean()) {
          if (!extra.get<bool>()) faults.push_back(here + ": not allowed");
        } else {
          Check(extra, value, here, faults);
        }
      }
    }
  }

  nlohmann::json root_;
};

}  // namespace meltora::testing
