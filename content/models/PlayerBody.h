#pragma once
// A cricketer's body and what he wears, built onto a skeleton: shirt and trousers, neck and head
// with its face, cap or helmet, arms with sleeves, hands bare or gloved, shoes, and pads on a
// batsman or wicket-keeper. Both player skeletons share it through a table of their bones.

#include <cstdint>

#include "content/models/FigureMesh.h"
#include "content/models/Skeleton.h"

/// The body bones of a skeleton; index 0 is the left side, 1 the right. -1 where a skeleton has
/// no such bone (the part then follows the bone above it).
struct BodyBones {
    int pelvis = -1;
    int spine[4] = {-1, -1, -1, -1};  ///< Low, mid, high, and the upper body.
    int neck = -1;
    int head = -1;
    int thigh[2] = {-1, -1};
    int knee[2] = {-1, -1};
    int foot[2] = {-1, -1};
    int toes[2] = {-1, -1};
    int shoulder[2] = {-1, -1};
    int upperArm[2] = {-1, -1};
    int forearm[2] = {-1, -1};
    int hand[2] = {-1, -1};
    int fingers[2] = {-1, -1};
    int thumb[2] = {-1, -1};
};

[[nodiscard]] BodyBones BatsmanBodyBones();
[[nodiscard]] BodyBones FielderBodyBones();

enum class Headwear : std::uint8_t { kCap, kHelmet };
enum class Hands : std::uint8_t { kBare, kBattingGloves, kKeepingGloves };

struct Outfit {
    int tone = 0;  ///< player_figures::SkinTone
    Headwear headwear = Headwear::kCap;
    bool longSleeves = false;
    bool pads = false;
    Hands hands = Hands::kBare;
};

/// Adds the body to `mesh`, shaded but for the baking.
void AddPlayerBody(FigureMesh& mesh, const Skeleton& skeleton, const BodyBones& bones, const Outfit& outfit);

/// Adds the bat onto the bat bone, the toe's corners placed as the game reads them.
void AddBat(FigureMesh& mesh, const Skeleton& skeleton, int batBone);

/// Adds the point where the ball sits in the catching hand, in no triangle.
void AddBallPoint(FigureMesh& mesh, const Skeleton& skeleton, int catchingHand);

/// A vertex of the mesh and the place it must take among the vertices whose first bone is the same.
struct VertexPlace {
    std::size_t vertex = 0;
    std::size_t place = 0;
};

/// Reorders the vertices whose first bone is `bone` among themselves so that each given vertex
/// comes at its place (the places ascending). Returns false when the bone has too few vertices.
bool PlaceAmongBoneVertices(FigureMesh& mesh, int bone, const std::vector<VertexPlace>& places);
