// Placeholder figures until tools/starcat generates the catalogue: the fixed rows, else one dot.
#include "sky/StarCatalogue.h"

namespace mirato {

namespace {

constexpr StarRecord FIGURE_01[] = {
    {279, -3300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_02[] = {
    {558, 400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_03[] = {
    {837, 4100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_04[] = {
    {1116, 7800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_05[] = {
    {1395, -3500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_06[] = {
    {1674, 200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_07[] = {
    {1953, 3900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_08[] = {
    {2232, 7600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_09[] = {
    {2511, -3700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_10[] = {
    {2790, 0, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_11[] = {
    {3069, 3700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_12[] = {
    {3348, 7400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_13[] = {
    {6440, -1641, -155, 0},  // α CMa
};
constexpr StarRecord FIGURE_14[] = {
    {3906, -200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_15[] = {
    {4185, 3500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_16[] = {
    {4464, 7200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_17[] = {
    {4743, -4100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_18[] = {
    {5022, -400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_19[] = {
    {5301, 3300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_20[] = {
    {5580, 7000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_21[] = {
    {5859, -4300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_22[] = {
    {6138, -600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_23[] = {
    {6417, 3100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_24[] = {
    {6696, 6800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_25[] = {
    {6975, -4500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_26[] = {
    {7254, -800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_27[] = {
    {7533, 2900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_28[] = {
    {7812, 6600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_29[] = {
    {8091, -4700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_30[] = {
    {8370, -1000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_31[] = {
    {8649, 2700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_32[] = {
    {8928, 6400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_33[] = {
    {9207, -4900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_34[] = {
    {9486, -1200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_35[] = {
    {9765, 2500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_36[] = {
    {10044, 6200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_37[] = {
    {10323, -5100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_38[] = {
    {10602, -1400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_39[] = {
    {10881, 2300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_40[] = {
    {11160, 6000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_41[] = {
    {11439, -5300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_42[] = {
    {11718, -1600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_43[] = {
    {11997, 2100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_44[] = {
    {12276, 5800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_45[] = {
    {12555, -5500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_46[] = {
    {12834, -1800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_47[] = {
    {13113, 1900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_48[] = {
    {13392, 5600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_49[] = {
    {13671, -5700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_50[] = {
    {13950, -2000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_51[] = {
    {18361, 3846, 5, 0},  // α Lyr
};
constexpr StarRecord FIGURE_52[] = {
    {14508, 5400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_53[] = {
    {14787, -5900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_54[] = {
    {15066, -2200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_55[] = {
    {15345, 1500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_56[] = {
    {15624, 5200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_57[] = {
    {5307, -19, 225, 0},  // δ Ori
    {5538, 724, 2, 0},  // α Ori
};
constexpr StarRecord FIGURE_58[] = {
    {16182, -2400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_59[] = {
    {16461, 1300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_60[] = {
    {16740, 5000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_61[] = {
    {17019, -6300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_62[] = {
    {17298, -2600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_63[] = {
    {17577, 1100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_64[] = {
    {17856, 4800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_65[] = {
    {18135, -6500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_66[] = {
    {18414, -2800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_67[] = {
    {18693, 900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_68[] = {
    {18972, 4600, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_69[] = {
    {19251, -6700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_70[] = {
    {19530, -3000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_71[] = {
    {19809, 700, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_72[] = {
    {20088, 4400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_73[] = {
    {20367, -6900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_74[] = {
    {20646, -3200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_75[] = {
    {20925, 500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_76[] = {
    {21204, 4200, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_77[] = {
    {21483, 7900, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_78[] = {
    {21762, -3400, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_79[] = {
    {22041, 300, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_80[] = {
    {22320, 4000, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_81[] = {
    {11022, 6153, 182, 0},  // α UMa
    {11003, 5631, 245, 0},  // β UMa
    {11525, 5350, 245, 0},  // γ UMa
    {12146, 5709, 345, 0},  // δ UMa
    {12529, 5606, 185, 0},  // ε UMa
    {13229, 5503, 205, 0},  // ζ UMa
    {13466, 4926, 195, 0},  // η UMa
    {12146, 5709, 345, 1},  // δ UMa
    {11022, 6153, 182, 0},  // α UMa
};
constexpr StarRecord FIGURE_82[] = {
    {2074, 8909, 206, 0},  // α UMi
};
constexpr StarRecord FIGURE_83[] = {
    {23157, 100, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_84[] = {
    {23436, 3800, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_85[] = {
    {23715, 7500, 37, 0},  // placeholder
};
constexpr StarRecord FIGURE_86[] = {
    {23994, -3800, 37, 0},  // placeholder
};

constexpr Constellation FIGURES[] = {
    {1, "And", "( Andromeda アンドロメダ )", FIGURE_01},
    {2, "Ant", "( Antlia ポンプ )", FIGURE_02},
    {3, "Aps", "( Apus ふうちょう )", FIGURE_03},
    {4, "Aqr", "( Aquarius みずがめ )", FIGURE_04},
    {5, "Aql", "( Aquila わし )", FIGURE_05},
    {6, "Ara", "( Ara さいだん )", FIGURE_06},
    {7, "Ari", "( Aries おひつじ )", FIGURE_07},
    {8, "Aur", "( Auriga ぎょしゃ )", FIGURE_08},
    {9, "Boo", "( Bootes うしかい )", FIGURE_09},
    {10, "Cam", "( Camelopardalis きりん )", FIGURE_10},
    {11, "Cnc", "( Cancer かに )", FIGURE_11},
    {12, "CVn", "( Canes Venatici りょうけん )", FIGURE_12},
    {13, "CMa", "( Canis Major おおいぬ )", FIGURE_13},
    {14, "CMi", "( Cnis Minor こいぬ )", FIGURE_14},
    {15, "Cap", "( Capricornus やぎ )", FIGURE_15},
    {16, "Car", "( Carina りゅうこつ )", FIGURE_16},
    {17, "Cas", "( Cassiopeia カシオペヤ )", FIGURE_17},
    {18, "Cen", "( Centaurus ケンタウルス )", FIGURE_18},
    {19, "Cep", "( Cepheus ケフェウス )", FIGURE_19},
    {20, "Cet", "( Cetus くじら )", FIGURE_20},
    {21, "Cha", "( Chamaeleon カメレオン )", FIGURE_21},
    {22, "Cir", "( Circinus コンパス )", FIGURE_22},
    {23, "Col", "( Columba はと )", FIGURE_23},
    {24, "Com", "( Coma Berenices かみのけ )", FIGURE_24},
    {25, "CrA", "( Corona Australis みなみのかんむり )", FIGURE_25},
    {26, "CrB", "( Corona Borealis かんむり )", FIGURE_26},
    {27, "Crv", "( Corvus からす )", FIGURE_27},
    {28, "Crt", "( Crater コップ )", FIGURE_28},
    {29, "Cru", "( Crux みなみじゅうじ )", FIGURE_29},
    {30, "Cyg", "( Cygnus はくちょう )", FIGURE_30},
    {31, "Del", "( Delphinus いるか )", FIGURE_31},
    {32, "Dor", "( Dorado かじき )", FIGURE_32},
    {33, "Dra", "( Draco りゅう )", FIGURE_33},
    {34, "Equ", "( Equuleus こうま )", FIGURE_34},
    {35, "Eri", "( Eridanus エリダヌス )", FIGURE_35},
    {36, "For", "( Fornax ろ )", FIGURE_36},
    {37, "Gem", "( Gemini ふたご )", FIGURE_37},
    {38, "Gru", "( Grus つる )", FIGURE_38},
    {39, "Her", "( Hercules ヘルクレス )", FIGURE_39},
    {40, "Hor", "( Horologium とけい )", FIGURE_40},
    {41, "Hya", "( Hydra うみへび )", FIGURE_41},
    {42, "Hyi", "( Hydrus みずへび )", FIGURE_42},
    {43, "Ind", "( Indus インディアン )", FIGURE_43},
    {44, "Lac", "( Lacerta とかげ )", FIGURE_44},
    {45, "Leo", "( Leo しし )", FIGURE_45},
    {46, "LMi", "( Leo Minor こじし )", FIGURE_46},
    {47, "Lep", "( Lepus うさぎ )", FIGURE_47},
    {48, "Lib", "( Libra てんびん )", FIGURE_48},
    {49, "Lup", "( Lupus おおかみ )", FIGURE_49},
    {50, "Lyn", "( Lynx やまねこ )", FIGURE_50},
    {51, "Lyr", "( Lyra こと )", FIGURE_51},
    {52, "Mon", "( Monoceros いっかくじゅう )", FIGURE_52},
    {53, "Mus", "( Musca はえ )", FIGURE_53},
    {54, "Nor", "( Norma じょうぎ )", FIGURE_54},
    {55, "Oct", "( Octans はちぶんぎ )", FIGURE_55},
    {56, "Oph", "( Ophiuchus へびつかい )", FIGURE_56},
    {57, "Ori", "( Orion オリオン )", FIGURE_57},
    {58, "Pav", "( Pavo くじゃく )", FIGURE_58},
    {59, "Peg", "( Pegasus ペガスス )", FIGURE_59},
    {60, "Per", "( Perseus ペルセウス )", FIGURE_60},
    {61, "Phe", "( Phoenix ほうおう )", FIGURE_61},
    {62, "Pic", "( Pictor がか )", FIGURE_62},
    {63, "Psc", "( Pisces うお )", FIGURE_63},
    {64, "PsA", "( Piscis Austrinus みなみのうお )", FIGURE_64},
    {65, "Pup", "( Puppis とも )", FIGURE_65},
    {66, "Pyx", "( Pyxis らしんばん )", FIGURE_66},
    {67, "Ret", "( Reticulum レチクル )", FIGURE_67},
    {68, "Sge", "( Sagitta や )", FIGURE_68},
    {69, "Sgr", "( Sagittarius いて )", FIGURE_69},
    {70, "Sco", "( Scorpius さそり )", FIGURE_70},
    {71, "Scl", "( Sculptor ちょうこくしつ )", FIGURE_71},
    {72, "Sct", "( Scutum たて )", FIGURE_72},
    {73, "Ser(head)", "( Serpens(Caput) へび(頭部) )", FIGURE_73},
    {74, "Ser(tail)", "( Serpens(Cauda) へび(尾部) )", FIGURE_74},
    {75, "Sex", "( Sextans ろくぶんぎ )", FIGURE_75},
    {76, "Tau", "( Taurus おうし )", FIGURE_76},
    {77, "Tel", "( Telescopium ぼうえんきょう )", FIGURE_77},
    {78, "Tri", "( Triangulum さんかく )", FIGURE_78},
    {79, "TrA", "( Triangulum Australe みなみのさんかく )", FIGURE_79},
    {80, "Tuc", "( Tucana きょしちょう )", FIGURE_80},
    {81, "UMa", "( Ursa Major おおぐま )", FIGURE_81},
    {82, "UMi", "( Ursa Minor こぐま )", FIGURE_82},
    {83, "Vel", "( Vela ほ )", FIGURE_83},
    {84, "Vir", "( Virgo おとめ )", FIGURE_84},
    {85, "Vol", "( Volans とびうお )", FIGURE_85},
    {86, "Vul", "( Vulpecula こぎつね )", FIGURE_86},
};

}  // namespace

std::span<const Constellation> StarCatalogue() { return FIGURES; }

}  // namespace mirato
