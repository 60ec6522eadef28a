#pragma once
// Where in a scene or template file a value sits, for error messages:
//   assets/scenes/Game.json: object "Canvas/MoneyText", component "Text", field "fontSize": ...
#include <string>

struct SourcePlace {
    std::string file;       // as shown to the author
    std::string material;   // a named material of the file's "materials" table
    std::string object;     // the object's path from the top of the file
    std::string component;  // the component's type name
    std::string field;      // "customers[2]" for an element, "look.color" inside a material

    // "file: object "...", component "...", field "..."" with the empty parts left out.
    std::string Describe() const;
    std::string Message(const std::string& problem) const { return Describe() + ": " + problem; }

    SourcePlace WithField(const std::string& name) const;
    SourcePlace WithElement(size_t index) const;           // field[index]
    SourcePlace WithMember(const std::string& key) const;  // field.key
};
