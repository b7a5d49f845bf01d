#include "console.h"
#include "exercises.h"

#include <cfloat>
#include <limits>

// Each operation rounds to its own type, on every build, so the score is the
// same everywhere: no excess precision, as the x87 would keep.
static_assert(FLT_EVAL_METHOD == 0, "build 32-bit x86 with SSE2 floating point");

// The adjusted temperature rounded to a float. A value beyond the largest
// float is infinity, with its sign, so the score is infinite as it is from
// an infinite temperature; a cast of it would be undefined.
static float to_float(double x)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (x > FLT_MAX)
        return infinity;
    if (x < -FLT_MAX)
        return -infinity;
    return static_cast<float>(x);
}

// The temperature is raised by a percentage that depends on its range, and
// five times the result is the score. A temperature that is not a number
// passes no test, so it is reported twice.
void programa4(run_mode /*mode*/)
{
    char cidade1[254];
    char cidade2[254];
    float media;
    print("\nInsira o nome de uma cidade: ");
    if (!read_word(cidade1, sizeof cidade1))
        return invalid_input();
    print("\nInsira o nome de outra cidade: ");
    if (!read_word(cidade2, sizeof cidade2))
        return invalid_input();
    print("\nInsira a media da temperatura: ");
    if (!read_float(media))
        return invalid_input();

    if (media < 15.0F)
        media = to_float(media + media * 0.15);
    else if (media >= 15.0F && media < 20.0F)
        media = to_float(media + media * 0.1);
    else if (media >= 20.0F)
        media = to_float(media + media * 0.75);
    else
        print("\nErro!");

    const float mediaf = media * 5.0F;
    const double score = mediaf;
    if (mediaf < 100.0F)
        print("\nCidade vencedora com %.1f: classificacao suficiente", score);
    else if (mediaf < 150.0F)
        print("\nCidade vencedora com %.1f: classificacao de bom", score);
    else if (mediaf >= 150.0F)
        print("\nCidade vencedora com %.1f: classificacao de muito bom", score);
    else
        print("\nErro!");
}
