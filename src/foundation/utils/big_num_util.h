#pragma once

#include <string>
#include <string_view>

#include "engine/core/big_int.h"
#include "foundation/game.h"

namespace Quorvan {

// clang-format off
/// A power of 1000. Its name is "k" for 1, "A" to "Z" for 2 to 27, then "Aa" to "Az", "Ba" and so on, up to "Dz".
enum class BigNumUnit {
    k = 1, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Aa, Ab, Ac, Ad, Ae, Af, Ag, Ah, Ai, Aj, Ak, Al, Am, An, Ao, Ap, Aq, Ar, As, At, Au, Av, Aw, Ax, Ay, Az,
    Ba, Bb, Bc, Bd, Be, Bf, Bg, Bh, Bi, Bj, Bk, Bl, Bm, Bn, Bo, Bp, Bq, Br, Bs, Bt, Bu, Bv, Bw, Bx, By, Bz,
    Ca, Cb, Cc, Cd, Ce, Cf, Cg, Ch, Ci, Cj, Ck, Cl, Cm, Cn, Co, Cp, Cq, Cr, Cs, Ct, Cu, Cv, Cw, Cx, Cy, Cz,
    Da, Db, Dc, Dd, De, Df, Dg, Dh, Di, Dj, Dk, Dl, Dm, Dn, Do, Dp, Dq, Dr, Ds, Dt, Du, Dv, Dw, Dx, Dy, Dz,
};
// clang-format on

/// Amounts of any size, which travel as decimal texts and are shown in a short form such as "12.34k".
class BigNumUtil {
public:
    static inline std::string str_calResult;   ///< The last result of `ShowToCal`.
    static inline std::string str_showResult;  ///< The last result of `CalToShow`.

    /// Up to three digits, up to two decimals (cut, never rounded) and a unit.
    static std::string CalToShow(std::string_view _str);
    /// Reads a short form, or a plain 32-bit number. Throws std::invalid_argument or std::overflow_error otherwise.
    static BigInt ShowToCal(std::string_view _bigIntStr);

    static std::string Add(std::string_view _str1, std::string_view _str2);
    static std::string Add_MaxClamp(std::string_view _str1, std::string_view _str2, std::string_view _max);
    /// From 99999 on, the three lowest digits of `_bi` are dropped.
    static BigInt Mul(const BigInt& _bi, float _num);
    /// The first amount as a share of the second, for a health bar: a tiny share of a huge amount reads as 0.03.
    static float HpDivide(std::string_view _strBi1, std::string_view _strBi2);
    /// Joins a table's two cells, a number and the value of its `BigNumUnit`, into a short form.
    static std::string ReadExcelBigint(std::string_view _str1, std::string_view _str2);
};

}  // namespace Quorvan
