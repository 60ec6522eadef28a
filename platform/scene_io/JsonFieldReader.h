#pragma once
// The loader's FieldReader: one JSON value of a scene or template file, and the
// place it sits for error messages. Internal to scene_io.
#include <memory>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/scene_io/ReferenceResolver.h"
#include "platform/scene_io/SceneJson.h"
#include "platform/scene_io/SourcePlace.h"

class JsonFieldReader : public FieldReader {
public:
    // `resolver` may be null where no references can be made (the materials table).
    JsonFieldReader(const Json& value, SourcePlace place, ReferenceResolver* resolver);

    void Read(int& out) override;
    void Read(float& out) override;
    void Read(bool& out) override;
    void Read(std::string& out) override;
    void Read(Vector2& out) override;
    void Read(Vector3& out) override;
    void Read(Color& out) override;
    void Read(Material& out) override;
    void Read(Sprite& out) override;
    void Read(AudioClipRef& out) override;
    GameObject* ReadObject() override;
    size_t ArraySize() override;
    FieldReader& Element(size_t i) override;
    [[noreturn]] void Fail(const std::string& problem) override;

    // A material written out in full: {"color", "texture", "offset", "name"}.
    void ReadInlineMaterial(Material& out);

private:
    [[noreturn]] void Expected(const std::string& what);
    JsonFieldReader& Child(const Json& value, SourcePlace place);
    void ReadNumbers(float* out, size_t count, const char* what);
    bool ReadHexColor(Color& out);
    GameObject* ReadTemplate(const Json& name);

    const Json& value_;
    SourcePlace place_;
    ReferenceResolver* resolver_;
    std::vector<std::unique_ptr<JsonFieldReader>> children_;
};
