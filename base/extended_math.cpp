#include "base/extended_math.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "base/bit_cast.h"
#include "base/double_double.h"

namespace velmora {
namespace {

using dd::DoubleDouble;

// Extended to double-double: the 64-bit significand splits exactly into the
// nearest double and the (at most 11-bit) rest. x lies in the normal double
// range.
DoubleDouble ToDoubleDouble(Extended x) {
  // The cast has to come first: hi is x rounded to a double, and the subtraction, done in
  // extended, then yields exactly what that rounding dropped. For x = 1 + 2^-60, hi is 1 and lo is
  // 2^-60. This also gives the |lo| <= half an ulp of hi that the double-double operators expect.
  const double hi = static_cast<double>(x);
  return {hi, static_cast<double>(x - Extended(hi))};
}

// Double-double to extended: one rounding of the exact sum hi + lo.
Extended ToExtended(DoubleDouble v) { return Extended(v.hi) + Extended(v.lo); }

// 2^k as a double, for -1022 <= k <= 1023.
double PowerOfTwo(int k) { return BitCast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// ln 2, about 0.693147: hi is the nearest double and lo what it leaves over. It turns powers of
// two into powers of e inside TwoToTheFractionMinusOne and turns Log2's result into a natural
// logarithm.
constexpr DoubleDouble kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// log2(e), about 1.442695, with which Log2 converts its small natural logarithm to base 2 before
// adding it to the exponent and the table value.
constexpr DoubleDouble kLog2E = {0x1.71547652b82fep+0, 0x1.777d0ffda0d24p-56};

// 2^(j/256) - 1 for j = -128..128, rounded to double-double.
// clang-format off
constexpr DoubleDouble kTwoToTheJ256MinusOne[257] = {
    {-0x1.2bec333018867p-2, 0x1.08b2fb1366ea9p-57},
    {-0x1.29f5a0b15d184p-2, 0x1.a38f52c9a9d0ep-57},
    {-0x1.27fdb15e84a82p-2, -0x1.2895667ff0b0dp-57},
    {-0x1.2604644571375p-2, -0x1.c2ab2487467b8p-58},
    {-0x1.2409b8735cba2p-2, -0x1.bbe3a683c88abp-58},
    {-0x1.220dacf4d8a37p-2, 0x1.e8d16c3ca6e9cp-56},
    {-0x1.201040d5cd6f8p-2, -0x1.83c0f25860ef6p-56},
    {-0x1.1e1173217a2f2p-2, 0x1.9d644d45aa65fp-59},
    {-0x1.1c1142e274118p-2, -0x1.16e4786887a99p-56},
    {-0x1.1a0faf22a5eedp-2, 0x1.beabfa653a71cp-56},
    {-0x1.180cb6eb4fd19p-2, 0x1.eae4d27345589p-56},
    {-0x1.1608594506805p-2, -0x1.f70053ceb23c7p-56},
    {-0x1.14029537b306fp-2, 0x1.fb74d519d2459p-56},
    {-0x1.11fb69ca923edp-2, -0x1.21e23a5bae020p-57},
    {-0x1.0ff2d60434581p-2, -0x1.e651fd7f7a74dp-57},
    {-0x1.0de8d8ea7c613p-2, -0x1.96caf3aaa4584p-56},
    {-0x1.0bdd71829fcf2p-2, -0x1.41577ee04992fp-56},
    {-0x1.09d09ed12604bp-2, 0x1.05129ee5c8ddfp-57},
    {-0x1.07c25fd9e7d9bp-2, -0x1.db665dd36454fp-60},
    {-0x1.05b2b3a00f21fp-2, -0x1.c8448091a8e99p-56},
    {-0x1.03a199261633cp-2, 0x1.05d02ba15797ep-57},
    {-0x1.018f0f6dc76dep-2, -0x1.07f11cf9311aep-56},
    {-0x1.fef62af0797b9p-3, -0x1.3e433136cb956p-58},
    {-0x1.facb548bbe49bp-3, 0x1.190dc34547536p-57},
    {-0x1.f69d99accc7b6p-3, 0x1.59f115f566940p-58},
    {-0x1.f26cf851af822p-3, -0x1.99197388350abp-57},
    {-0x1.ee396e770e14dp-3, 0x1.ca5ed72f8c813p-58},
    {-0x1.ea02fa182937cp-3, -0x1.ba748f8b216d0p-59},
    {-0x1.e5c9992edb44ep-3, 0x1.c83b21584a2e1p-62},
    {-0x1.e18d49b396f27p-3, -0x1.45a505a497086p-57},
    {-0x1.dd4e099d6659ap-3, -0x1.9acf4320d2b16p-57},
    {-0x1.d90bd6e1e9fc2p-3, -0x1.56355dc56feacp-58},
    {-0x1.d4c6af7557c93p-3, 0x1.ba7c55a192c9cp-57},
    {-0x1.d07e914a7a21ep-3, -0x1.34a103bcbb918p-59},
    {-0x1.cc337a52aedd0p-3, -0x1.0d55e32e9e3aap-57},
    {-0x1.c7e5687de649dp-3, -0x1.c4529bf26cb97p-57},
    {-0x1.c39459baa2327p-3, -0x1.467d8ba38d128p-57},
    {-0x1.bf404bf5f4dd7p-3, 0x1.64b2a17f8ff4ap-57},
    {-0x1.bae93d1b800eap-3, 0x1.14c368d3ed6e2p-58},
    {-0x1.b68f2b1574079p-3, 0x1.97540b38c4901p-57},
    {-0x1.b23213cc8e86cp-3, -0x1.75fc781b57ebcp-58},
    {-0x1.add1f52819c6dp-3, 0x1.1e14c34169335p-59},
    {-0x1.a96ecd0deb7c4p-3, -0x1.64b7c96a5f039p-57},
    {-0x1.a508996263d34p-3, -0x1.ba5967f19c896p-59},
    {-0x1.a09f58086c6c2p-3, 0x1.73d241f23d17bp-58},
    {-0x1.9c3306e177578p-3, 0x1.cabdaa24c78edp-57},
    {-0x1.97c3a3cd7e119p-3, -0x1.73bd91cee6321p-59},
    {-0x1.93512cab007cep-3, 0x1.13d8d90495741p-58},
    {-0x1.8edb9f5703dc0p-3, 0x1.c7c46b071f2bep-57},
    {-0x1.8a62f9ad11cadp-3, -0x1.45afa8f7608ccp-57},
    {-0x1.85e7398737374p-3, 0x1.824ca78e64c6ep-57},
    {-0x1.81685cbe03589p-3, 0x1.6ac62aa1c0a65p-57},
    {-0x1.7ce6612886a6dp-3, -0x1.aca4ae8e6a997p-58},
    {-0x1.7861449c51d12p-3, -0x1.ccf388ba0c78dp-58},
    {-0x1.73d904ed74b33p-3, 0x1.8c171f770daadp-57},
    {-0x1.6f4d9fee7d4a2p-3, 0x1.561fe9d813b7ep-57},
    {-0x1.6abf137076a8ep-3, 0x1.684892395f0f8p-58},
    {-0x1.662d5d42e7eb8p-3, 0x1.50f5630670366p-58},
    {-0x1.61987b33d329ep-3, -0x1.0d204d4ea70e5p-57},
    {-0x1.5d006b0fb469dp-3, -0x1.3e19ecae856a3p-57},
    {-0x1.58652aa180903p-3, 0x1.f5921deffa626p-60},
    {-0x1.53c6b7b2a4517p-3, -0x1.d8f38945aeaedp-58},
    {-0x1.4f25100b03219p-3, 0x1.b72cd4624cbf9p-62},
    {-0x1.4a803170f622fp-3, 0x1.fbceedac6e393p-57},
    {-0x1.45d819a94b14bp-3, 0x1.e8734d1773206p-57},
    {-0x1.412cc67743405p-3, -0x1.2cbf03cc57b33p-57},
    {-0x1.3c7e359c9266ap-3, 0x1.0842acdfc6f6dp-57},
    {-0x1.37cc64d95dab7p-3, 0x1.37409281d5b2ep-57},
    {-0x1.331751ec3a814p-3, -0x1.2805e3084d708p-58},
    {-0x1.2e5efa922d93cp-3, -0x1.f763de9df7c90p-57},
    {-0x1.29a35c86a9b1ap-3, 0x1.c7102222c90e8p-58},
    {-0x1.24e475838eb57p-3, 0x1.5479a9441fb71p-58},
    {-0x1.20224341286e4p-3, -0x1.5584f7e54ac3bp-57},
    {-0x1.1b5cc3762d872p-3, 0x1.237a6acd268e9p-57},
    {-0x1.1693f3d7be6dap-3, 0x1.032cf1abd6d20p-59},
    {-0x1.11c7d21964384p-3, -0x1.f52d1c9696205p-61},
    {-0x1.0cf85bed0f8b7p-3, -0x1.b845f0ba4c2f7p-57},
    {-0x1.08258f03177e4p-3, -0x1.c262360ea5b52p-61},
    {-0x1.034f690a387dep-3, 0x1.0235c094638d1p-59},
    {-0x1.fcebcf5f2661ap-4, 0x1.3ad2af021ae5fp-59},
    {-0x1.f332113d56b1fp-4, 0x1.1065895048dd3p-60},
    {-0x1.e9719302cd6a3p-4, 0x1.1ae9e8375a28fp-59},
    {-0x1.dfaa500017c2dp-4, 0x1.a29bf041e3051p-58},
    {-0x1.d5dc4382826eep-4, 0x1.2f072493b5af3p-59},
    {-0x1.cc0768d4175a6p-4, 0x1.4426ffa41e566p-58},
    {-0x1.c22bbb3b9b66ap-4, 0x1.894441daaaa6ep-60},
    {-0x1.b84935fc8c257p-4, -0x1.ca6876eff4778p-58},
    {-0x1.ae5fd4571d929p-4, -0x1.fcafb443423d4p-58},
    {-0x1.a46f918837cb7p-4, -0x1.5f8685c2d6c49p-58},
    {-0x1.9a7868c974c59p-4, 0x1.6ef83cffb7b6cp-60},
    {-0x1.907a55511e032p-4, 0x1.13e2563eb1470p-59},
    {-0x1.867552522a463p-4, -0x1.0474dc36ffab9p-58},
    {-0x1.7c695afc3b424p-4, 0x1.a1e45e4342b1cp-58},
    {-0x1.72566a7b9b4bdp-4, -0x1.54e4ef32e4893p-58},
    {-0x1.683c7bf93b074p-4, 0x1.5bc247313d440p-58},
    {-0x1.5e1b8a9aaf14ep-4, 0x1.eda9dfad0b0a3p-58},
    {-0x1.53f391822dbc7p-4, 0x1.76816bad9b837p-59},
    {-0x1.49c48bce8c968p-4, 0x1.fe87a4a8165a0p-59},
    {-0x1.3f8e749b3e342p-4, -0x1.1ec18beddfe82p-59},
    {-0x1.355147004fc55p-4, 0x1.0296ddcd7b5f2p-58},
    {-0x1.2b0cfe1266bd4p-4, -0x1.ee7fcb492566dp-58},
    {-0x1.20c194e2be75bp-4, -0x1.bb78c935c5f22p-58},
    {-0x1.166f067f25cfep-4, 0x1.6d2bbc780c614p-58},
    {-0x1.0c154df1fcd44p-4, 0x1.ad56b8c322b89p-58},
    {-0x1.01b466423250ap-4, -0x1.a5cd4f184b5b9p-59},
    {-0x1.ee9894e682e91p-5, -0x1.5a94deae3fa1ep-60},
    {-0x1.d9b9eb0a5ed76p-5, 0x1.2761fa17ada64p-61},
    {-0x1.c4ccc4e911ee6p-5, -0x1.f4a431fdc68aap-59},
    {-0x1.afd11874c009ep-5, 0x1.cf44c054e647ap-59},
    {-0x1.9ac6db98928a3p-5, 0x1.c0078add48cb2p-60},
    {-0x1.85ae0438b37cbp-5, -0x1.2add35f3721e6p-59},
    {-0x1.7086883248c04p-5, -0x1.089480b054b0ep-59},
    {-0x1.5b505d5b6f268p-5, 0x1.63dce863d76ccp-59},
    {-0x1.460b79833591bp-5, 0x1.065e4527c9e33p-60},
    {-0x1.30b7d271980f7p-5, -0x1.27e768235b188p-60},
    {-0x1.1b555de77aefcp-5, 0x1.c68da487568d1p-59},
    {-0x1.05e4119ea5d89p-5, 0x1.c7f486a4b6b08p-59},
    {-0x1.e0c7c6937dacap-6, 0x1.bbff35cfc5756p-60},
    {-0x1.b5a991288ad16p-6, -0x1.796903c9c6f2bp-61},
    {-0x1.8a6d6e451b183p-6, -0x1.5a5a3ed837ddfp-61},
    {-0x1.5f134923757f3p-6, -0x1.60f6913af3a8ap-62},
    {-0x1.339b0cef760f0p-6, -0x1.72132b1b2f074p-61},
    {-0x1.0804a4c683d8fp-6, 0x1.13b4bfe72bd96p-61},
    {-0x1.b89ff76f0ddc2p-7, -0x1.2ea8a779f6896p-62},
    {-0x1.60f9f985bc9f4p-7, -0x1.6f5818b4d9c3ep-61},
    {-0x1.091725b4abb06p-7, -0x1.677315098eb59p-61},
    {-0x1.61eea3847077bp-8, -0x1.148b699a8618bp-62},
    {-0x1.62694d5dc26ebp-9, -0x1.67f22ef408739p-63},
    {0x0.0p+0, 0x0.0p+0},
    {0x1.635f4b5797dacp-9, 0x1.29ab13ec11dc9p-64},
    {0x1.63da9fb33356ep-8, -0x1.ed665473248c8p-62},
    {0x1.0b40a1d81406dp-7, 0x1.033bc0eac529ap-61},
    {0x1.64d1f3bc03077p-7, 0x1.bdf2b293de8a7p-62},
    {0x1.bea1708dde605p-7, 0x1.6811eeade11a4p-61},
    {0x1.0c57a1b9fe12fp-6, 0x1.738f9a20da47ep-60},
    {0x1.397dcbd952c4ap-6, 0x1.86f27541a1190p-60},
    {0x1.66c34c5615d0fp-6, -0x1.183ab7149735cp-60},
    {0x1.942838f07e22ap-6, 0x1.a4254331e34a8p-61},
    {0x1.c1aca777db772p-6, -0x1.23bfc562784d8p-60},
    {0x1.ef50adcaa0d8ap-6, -0x1.b9975774f2003p-60},
    {0x1.0e8a30eb37901p-5, 0x1.86be4bb284ff4p-61},
    {0x1.257beccc0fbf5p-5, -0x1.00c700147fa1fp-59},
    {0x1.3c7d958de7069p-5, -0x1.6f0fcf9d3d94ap-59},
    {0x1.538f363e72325p-5, 0x1.d16c873d1d379p-59},
    {0x1.6ab0d9f3121ecp-5, 0x1.4c5c95b8c2155p-59},
    {0x1.81e28bc8d90aap-5, 0x1.f3120da439de1p-59},
    {0x1.992456e48fee8p-5, 0x1.edc16e24f717ap-62},
    {0x1.b0764672bbd72p-5, 0x1.f590de0674af5p-61},
    {0x1.c7d865a7a3440p-5, 0x1.03a1727c57b53p-59},
    {0x1.df4abfbf53896p-5, -0x1.3b7378a80436fp-59},
    {0x1.f6cd5ffda635ep-5, 0x1.19048eec50a13p-59},
    {0x1.073028d7233e4p-4, -0x1.5c8a74b681156p-58},
    {0x1.1301d0125b50ap-4, 0x1.3aefc6bb64c63p-58},
    {0x1.1edbab5e2ab59p-4, -0x1.48a9ee07f6e3fp-59},
    {0x1.2abdc06c31cc0p-4, -0x1.1b514b36ca5c7p-58},
    {0x1.36a814f204aafp-4, 0x1.1dee08b6e4621p-58},
    {0x1.429aaea92ddfbp-4, 0x1.a080ca1d92c37p-59},
    {0x1.4e95934f312ddp-4, -0x1.c8f41cdfa255bp-58},
    {0x1.5a98c8a58e512p-4, 0x1.20355cf75584fp-58},
    {0x1.66a45471c3c20p-4, 0x1.8f23b82ea1a32p-58},
    {0x1.72b83c7d517aep-4, -0x1.9041b9d78a75bp-59},
    {0x1.7ed48695bbc01p-4, 0x1.3c7fc558b4c84p-61},
    {0x1.8af9388c8de9cp-4, -0x1.1023d1970f6bfp-58},
    {0x1.972658375d2f5p-4, 0x1.55bb0be2fc106p-59},
    {0x1.a35beb6fcb754p-4, -0x1.a4b384b6971bep-59},
    {0x1.af99f8138a1c6p-4, -0x1.01e96d25b6005p-60},
    {0x1.bbe084045cd3ap-4, -0x1.5386352ef6073p-58},
    {0x1.c82f95281c6b4p-4, 0x1.2ef0021f191cfp-63},
    {0x1.d4873168b9aa8p-4, -0x1.fe91ff5d9bc3ep-58},
    {0x1.e0e75eb44026ap-4, 0x1.0227f7734921cp-58},
    {0x1.ed5022fcd91ccp-4, -0x1.df98027bb78b8p-58},
    {0x1.f9c18438ce4c9p-4, 0x1.5b6bed0a147a2p-63},
    {0x1.031dc431466b2p-3, -0x1.1c453f5abdb59p-58},
    {0x1.095f1abc540cap-3, 0x1.ac96967e55647p-57},
    {0x1.0fa4c8beee4b1p-3, 0x1.54bf4a4a52f6dp-58},
    {0x1.15eed13c8968ap-3, -0x1.6582554414b0ap-58},
    {0x1.1c3d373ab11c3p-3, 0x1.b07eb6c70572dp-58},
    {0x1.228ffdc10a052p-3, -0x1.4c0cdbb8d59a7p-57},
    {0x1.28e727d9531fap-3, -0x1.4faa9042c2d70p-57},
    {0x1.2f42b88f673aap-3, 0x1.f0d125618d963p-57},
    {0x1.35a2b2f13e6e9p-3, 0x1.5e99cca074ec9p-58},
    {0x1.3c071a0eef94cp-3, -0x1.f983fa0618947p-58},
    {0x1.426ff0fab1c05p-3, -0x1.261d461f86bedp-57},
    {0x1.48dd3ac8ddb7fp-3, -0x1.663914200e5e8p-58},
    {0x1.4f4efa8fef709p-3, 0x1.84ba2beb44954p-57},
    {0x1.55c5336887895p-3, -0x1.5743191690a74p-58},
    {0x1.5c3fe86d6cc80p-3, -0x1.10adcd6381aa4p-59},
    {0x1.62bf1cbb8d975p-3, 0x1.7f5d2c8a576dcp-57},
    {0x1.6942d3720185ap-3, 0x1.23aa6da0ea709p-65},
    {0x1.6fcb0fb20ac4cp-3, -0x1.749802218f33ep-57},
    {0x1.7657d49f17ab1p-3, -0x1.c6be17455b8fap-57},
    {0x1.7ce9255ec4358p-3, -0x1.53c55532bda93p-57},
    {0x1.837f0518db8a9p-3, 0x1.bd1ab48c60b91p-57},
    {0x1.8a1976f7597eap-3, -0x1.a997030300cbep-57},
    {0x1.90b87e266c18ap-3, -0x1.58c61c79fee0fp-57},
    {0x1.975c1dd47518cp-3, 0x1.dd0be1a58673dp-57},
    {0x1.9e0459320b7fap-3, 0x1.9390c21b2cd2dp-57},
    {0x1.a4b13371fd167p-3, -0x1.ad3ac98440d21p-58},
    {0x1.ab62afc94ff86p-3, 0x1.28c468ec6e75ep-57},
    {0x1.b218d16f441d6p-3, 0x1.e75dafc9a3d14p-58},
    {0x1.b8d39b9d54e55p-3, 0x1.c51540bd151e6p-58},
    {0x1.bf93118f3aa4dp-3, -0x1.f5ca9eceb23bfp-58},
    {0x1.c6573682ec32cp-3, 0x1.6a72c366fb432p-58},
    {0x1.cd200db8a0775p-3, -0x1.a9a5fc8e29344p-58},
    {0x1.d3ed9a72cffb7p-3, 0x1.43792533c143ap-57},
    {0x1.dabfdff6367a3p-3, -0x1.59cc8ec80073cp-57},
    {0x1.e196e189d4724p-3, 0x1.0007c8a2d63cep-58},
    {0x1.e872a276f0b99p-3, -0x1.72f73d7b38efep-64},
    {0x1.ef5326091a112p-3, -0x1.497dbb83d8512p-57},
    {0x1.f6386f8e28ba6p-3, 0x1.4267211cd90d8p-57},
    {0x1.fd228256400ddp-3, 0x1.7ee035483065fp-61},
    {0x1.0208b0d9e8091p-2, -0x1.0881d242cbedfp-57},
    {0x1.0582887dcb8a8p-2, -0x1.ef3691c309278p-58},
    {0x1.08fec9c251a26p-2, 0x1.ee748fd33ac8bp-56},
    {0x1.0c7d76542a25bp-2, 0x1.c704439410ccfp-56},
    {0x1.0ffe8fe12e751p-2, -0x1.dfd05a3ecfff6p-57},
    {0x1.13821818624b4p-2, 0x1.89b7a04ef80d0p-59},
    {0x1.170810a9f48c8p-2, -0x1.8641982fb1f8ep-57},
    {0x1.1a907b474015ep-2, -0x1.b5da174dbac4dp-57},
    {0x1.1e1b59a2cc8dap-2, 0x1.ef87895dd4667p-57},
    {0x1.21a8ad704f340p-2, 0x1.3c1a3b69062f0p-56},
    {0x1.25387864abb47p-2, 0x1.89aed436cc2c1p-56},
    {0x1.28cabc35f4f7ap-2, -0x1.8d27430b906a8p-56},
    {0x1.2c5f7a9b6df5bp-2, 0x1.db48f01aed020p-56},
    {0x1.2ff6b54d8a89cp-2, 0x1.d4397afec42e2p-56},
    {0x1.33906e05f0451p-2, 0x1.78a5a42af5732p-60},
    {0x1.372ca67f77436p-2, -0x1.c4c910e561f34p-56},
    {0x1.3acb60762affbp-2, -0x1.495f4b975e949p-56},
    {0x1.3e6c9da74b29bp-2, -0x1.2cc2749655f8cp-56},
    {0x1.42105fd14c7b8p-2, 0x1.a249b49b7465fp-56},
    {0x1.45b6a8b3d9907p-2, 0x1.12f52c84d8222p-60},
    {0x1.495f7a0fd3bbcp-2, -0x1.c998d43efef71p-56},
    {0x1.4d0ad5a753e07p-2, 0x1.f0a83c49d86a6p-56},
    {0x1.50b8bd3dab49dp-2, -0x1.0db25cda54104p-56},
    {0x1.546932976483bp-2, 0x1.4bb188090d32ap-58},
    {0x1.581c377a44347p-2, -0x1.f6dc2d1dd7df3p-59},
    {0x1.5bd1cdad49f6ap-2, -0x1.9134ffb89b14cp-56},
    {0x1.5f89f6f8b133bp-2, -0x1.731914af7388fp-59},
    {0x1.6344b525f1ff5p-2, -0x1.ad43d48cbc431p-56},
    {0x1.670209ffc1f2fp-2, -0x1.f8b3b919f983bp-56},
    {0x1.6ac1f752150a5p-2, 0x1.8c93015191eb3p-56},
    {0x1.6e847eea1e80ap-2, 0x1.2217acf730799p-56},
    {0x1.7249a29651adcp-2, 0x1.c4b1b816986a2p-60},
    {0x1.7611642662e4ap-2, 0x1.94ac2ba5d4deap-57},
    {0x1.79dbc56b48522p-2, -0x1.1641b3dfc668ap-56},
    {0x1.7da8c8373adc3p-2, 0x1.8548870c8c1b9p-57},
    {0x1.81786e5db7023p-2, -0x1.f1214dab6f239p-57},
    {0x1.854ab9b37dbd2p-2, -0x1.b4c1b547b3d91p-58},
    {0x1.891fac0e95613p-2, -0x1.c1e0bf205a4b8p-57},
    {0x1.8cf747464a7f6p-2, -0x1.ee3bd051a6c6bp-56},
    {0x1.90d18d3330c7fp-2, 0x1.dbe1c5313b669p-58},
    {0x1.94ae7faf23edap-2, 0x1.470a8d96307ddp-56},
    {0x1.988e209548892p-2, 0x1.127d9e29b8f31p-56},
    {0x1.9c7071c20cfd7p-2, 0x1.78cda7939ecc8p-59},
    {0x1.a05575132a5ccp-2, 0x1.038ae44f73e65p-57},
    {0x1.a43d2c67a54e1p-2, -0x1.fed099452ee8ep-57},
    {0x1.a827999fcef32p-2, 0x1.08b2fb1366ea9p-56},
};
// clang-format on

// log2(j/256) for j = 181..363 (the nodes from sqrt(1/2) to sqrt(2)),
// rounded to double-double.
constexpr int kFirstLogNode = 181;
// clang-format off
constexpr DoubleDouble kLog2OfJ256[183] = {
    {-0x1.0014332be0033p-1, 0x1.7398fe685f171p-55},
    {-0x1.f804ae8d0cd02p-2, 0x1.9ca1a3202b3d7p-56},
    {-0x1.efec61b011f85p-2, -0x1.6d261f1753e0bp-56},
    {-0x1.e7df5fe538ab3p-2, -0x1.3bed456b24ed1p-56},
    {-0x1.dfdd89d586e2bp-2, -0x1.38c8946414c6ap-59},
    {-0x1.d7e6c0abc3579p-2, 0x1.e15a52a31604ap-57},
    {-0x1.cffae611ad12bp-2, -0x1.8a38b4175d665p-56},
    {-0x1.c819dc2d45fe4p-2, -0x1.c4aec56233279p-57},
    {-0x1.c043859e2fdb3p-2, -0x1.edf515c63dd87p-56},
    {-0x1.b877c57b1b070p-2, 0x1.01d98c3531027p-58},
    {-0x1.b0b67f4f46810p-2, 0x1.5e13b838eba7dp-59},
    {-0x1.a8ff971810a5ep-2, -0x1.817fd3b7d7e5dp-58},
    {-0x1.a152f142981b4p-2, 0x1.4278cd1699312p-57},
    {-0x1.99b072a96c6b2p-2, -0x1.bca36fd02def0p-56},
    {-0x1.921800924dd3bp-2, -0x1.fdc46af571993p-56},
    {-0x1.8a8980abfbd32p-2, -0x1.99aa6df8b7d83p-56},
    {-0x1.8304d90c11fd3p-2, -0x1.51d58525aad39p-57},
    {-0x1.7b89f02cf2aadp-2, -0x1.8f89e2eb553b2p-57},
    {-0x1.7418acebbf18fp-2, 0x1.26bfff0133975p-56},
    {-0x1.6cb0f6865c8eap-2, -0x1.b6d40900b2502p-61},
    {-0x1.6552b49986277p-2, -0x1.ac9080333c605p-56},
    {-0x1.5dfdcf1eeae0ep-2, -0x1.10b5b643a6ecbp-56},
    {-0x1.56b22e6b578e5p-2, 0x1.8d86531d55da2p-56},
    {-0x1.4f6fbb2cec598p-2, -0x1.e393a16b94b52p-56},
    {-0x1.48365e695d797p-2, 0x1.5759f8091112dp-56},
    {-0x1.4106017c3eca3p-2, 0x1.c658d602e66b0p-56},
    {-0x1.39de8e1559f6fp-2, -0x1.fcad2f4710e00p-56},
    {-0x1.32bfee370ee68p-2, -0x1.968925e378d68p-56},
    {-0x1.2baa0c34be1ecp-2, 0x1.0132ae5e417cdp-58},
    {-0x1.249cd2b13cd6cp-2, -0x1.34107c0e54aedp-56},
    {-0x1.1d982c9d52708p-2, -0x1.ae9804237ec8ep-57},
    {-0x1.169c05363f158p-2, -0x1.c8d43e017579bp-56},
    {-0x1.0fa848044b351p-2, -0x1.0de07b685556fp-59},
    {-0x1.08bce0d95fa38p-2, 0x1.3d56efe4338fep-58},
    {-0x1.01d9bbcfa61d4p-2, -0x1.768994400ca0ap-56},
    {-0x1.f5fd8a9063e35p-3, 0x1.bdc0426c3c274p-57},
    {-0x1.e857d3d361368p-3, 0x1.086fce864a1f6p-57},
    {-0x1.dac22d3e441d3p-3, 0x1.ba8b1f646ab12p-63},
    {-0x1.cd3c712d31109p-3, -0x1.92eeaf409cc88p-58},
    {-0x1.bfc67a7fff4ccp-3, -0x1.bc0af7b82e7d7p-61},
    {-0x1.b2602497d5346p-3, 0x1.cc865b3dd0dbbp-57},
    {-0x1.a5094b54d2828p-3, -0x1.013b6eaceb921p-57},
    {-0x1.97c1cb13c7ec1p-3, 0x1.e95734abd2fccp-57},
    {-0x1.8a8980abfbd32p-3, -0x1.99aa6df8b7d83p-57},
    {-0x1.7d60496cfbb4cp-3, -0x1.9ced1447e30adp-57},
    {-0x1.7046031c79f85p-3, 0x1.0798d1aa21694p-57},
    {-0x1.633a8bf437ce1p-3, -0x1.54fae008fbb59p-60},
    {-0x1.563dc29ffacb2p-3, -0x1.90e41bca6ef96p-60},
    {-0x1.494f863b8df35p-3, 0x1.1562d61af73f8p-57},
    {-0x1.3c6fb650cde51p-3, 0x1.7a6ed4e1b0936p-57},
    {-0x1.2f9e32d5bfdd1p-3, 0x1.978b98f7dedf9p-57},
    {-0x1.22dadc2ab3497p-3, 0x1.696e2866c718ep-58},
    {-0x1.162593186da70p-3, 0x1.df0fdbc295d19p-58},
    {-0x1.097e38ce60649p-3, -0x1.5d243efd93259p-58},
    {-0x1.f9c95dc1d1165p-4, 0x1.6cd4d2ae3a2f6p-60},
    {-0x1.e0b1ae8f2fd56p-4, -0x1.92ce9636c90a0p-58},
    {-0x1.c7b528b70f1c5p-4, 0x1.7936311889913p-62},
    {-0x1.aed391ab6674ep-4, -0x1.40238de7ea9f1p-58},
    {-0x1.960caf9abb7cap-4, 0x1.21ba488a62577p-60},
    {-0x1.7d60496cfbb4cp-4, -0x1.9ced1447e30adp-58},
    {-0x1.64ce26c067157p-4, 0x1.2f06f5b695b1dp-58},
    {-0x1.4c560fe68af88p-4, -0x1.c141e66faaaadp-61},
    {-0x1.33f7cde14cf5ap-4, 0x1.e20375a3220bap-60},
    {-0x1.1bb32a600549dp-4, -0x1.98c5452bbce74p-61},
    {-0x1.0387efbca869ep-4, 0x1.7de9078d157a3p-58},
    {-0x1.d6ebd1f1febfep-5, -0x1.155660710eb2ap-63},
    {-0x1.a6f9c377dd31bp-5, 0x1.86446a6eb19b1p-59},
    {-0x1.77394c9d958d5p-5, -0x1.77970e03f821cp-59},
    {-0x1.47aa07357704fp-5, -0x1.5a51cc6227b89p-60},
    {-0x1.184b8e4c56af8p-5, -0x1.491f06c085bc2p-60},
    {-0x1.d23afc49139f9p-6, 0x1.90c94610afb5fp-60},
    {-0x1.743ee861f3556p-6, -0x1.b2a41b08fbe06p-61},
    {-0x1.16a21e20a0a45p-6, -0x1.79268271cbde1p-63},
    {-0x1.72c7ba20f7327p-7, -0x1.6d746128b1857p-61},
    {-0x1.720d9c06a835fp-8, 0x1.64439c1a2068ap-62},
    {0x0.0p+0, 0x0.0p+0},
    {0x1.709c46d7aac77p-8, 0x1.2b66f4924be11p-62},
    {0x1.6fe50b6ef0851p-7, 0x1.fe38dec005e54p-61},
    {0x1.1363117a97b0cp-6, 0x1.2ed069b244452p-60},
    {0x1.6e79685c2d22ap-6, -0x1.d6476077b9fbdp-60},
    {0x1.c9363ba850f86p-6, 0x1.99ba03dc5d34fp-60},
    {0x1.11cd1d5133413p-5, -0x1.27ebafb056cb9p-61},
    {0x1.3ed3094685a26p-5, 0x1.013a5b81fc494p-60},
    {0x1.6bad3758efd87p-5, 0x1.89b03784b5be1p-60},
    {0x1.985bfc3495194p-5, 0x1.82838ed43de84p-59},
    {0x1.c4dfab90aab5fp-5, -0x1.60e0f2c3388f0p-62},
    {0x1.f1389833253a0p-5, -0x1.78cbe51121a94p-59},
    {0x1.0eb389fa29f9bp-4, -0x1.30c22d15199b8p-58},
    {0x1.24b5b7e135a3dp-4, -0x1.d974c32ba8269p-58},
    {0x1.3aa2fdd27f1c3p-4, -0x1.3fd9776f25acfp-59},
    {0x1.507b836033bb7p-4, -0x1.58696424b2e96p-59},
    {0x1.663f6fac91316p-4, 0x1.f3314e0985116p-58},
    {0x1.7beee96b8a281p-4, 0x1.e20d7191aa1fap-59},
    {0x1.918a16e46335bp-4, -0x1.463736dac9317p-58},
    {0x1.a7111df348494p-4, -0x1.4bba7e1c43d2cp-60},
    {0x1.bc84240adabbap-4, 0x1.8ecb169b9465fp-58},
    {0x1.d1e34e35b82dap-4, 0x1.342ce3cc8f2f9p-58},
    {0x1.e72ec117fa5b2p-4, 0x1.cbdb5d9dc29f2p-60},
    {0x1.fc66a0f0b00a5p-4, -0x1.becb2e71abdc8p-58},
    {0x1.08c588cda79e4p-3, -0x1.a7610e40bd6abp-57},
    {0x1.134e1b489062ep-3, -0x1.94b7dfe0d99a5p-64},
    {0x1.1dcd197552b7bp-3, 0x1.7a9150c1e0e58p-57},
    {0x1.284294b07a640p-3, -0x1.ca25d54d6f775p-57},
    {0x1.32ae9e278ae1ap-3, 0x1.f51f2c075a74cp-59},
    {0x1.3d1146d9a8a64p-3, -0x1.fe991e0a9b8d6p-60},
    {0x1.476a9f983f74dp-3, 0x1.89c74a0b21fb6p-58},
    {0x1.51bab907a5c8ap-3, 0x1.22c022616fdffp-57},
    {0x1.5c01a39fbd688p-3, -0x1.817fd3b7d7e5dp-57},
    {0x1.663f6fac91316p-3, 0x1.f3314e0985116p-57},
    {0x1.70742d4ef027fp-3, 0x1.4e00e7d6bbf3ep-58},
    {0x1.7a9fec7d05ddfp-3, -0x1.d0364be23e873p-60},
    {0x1.84c2bd02f03b3p-3, -0x1.16edb88c4e2b5p-62},
    {0x1.8edcae8352b6cp-3, -0x1.28caf799ad993p-57},
    {0x1.98edd077e70dfp-3, 0x1.7d6746548b95cp-62},
    {0x1.a2f632320b86bp-3, -0x1.ae3bd6c6d42f0p-58},
    {0x1.acf5e2db4ec94p-3, -0x1.01ee1343fe7cap-59},
    {0x1.b6ecf175f95e9p-3, 0x1.afb63338bed1fp-57},
    {0x1.c0db6cdd94deep-3, 0x1.0389b662673fcp-57},
    {0x1.cac163c770dc9p-3, -0x1.a4ecd69d3b872p-57},
    {0x1.d49ee4c325970p-3, -0x1.b85a54d7ee2fdp-58},
    {0x1.de73fe3b1480fp-3, -0x1.e41bd8c32e1bep-59},
    {0x1.e840be74e6a4dp-3, -0x1.c1b061571081ep-58},
    {0x1.f205339208f27p-3, 0x1.1dd4a99cc633bp-57},
    {0x1.fbc16b902680ap-3, 0x1.1d46ccc53c278p-58},
    {0x1.02baba24d0664p-2, -0x1.13a17a4d60b08p-56},
    {0x1.0790adbb03009p-2, 0x1.bc0c69a675517p-56},
    {0x1.0c62975542a8fp-2, -0x1.6c13816f9f480p-56},
    {0x1.11307dad30b76p-2, -0x1.a7b47d2c352d9p-57},
    {0x1.15fa676bb08ffp-2, 0x1.65f8e114f0719p-56},
    {0x1.1ac05b291f070p-2, 0x1.4a31ce1b7e328p-56},
    {0x1.1f825f6d88e13p-2, 0x1.5f43469fbe6eap-57},
    {0x1.24407ab0e073ap-2, -0x1.f6e91ad16ecffp-56},
    {0x1.28fab35b32683p-2, 0x1.8c0e85a908be6p-56},
    {0x1.2db10fc4d9aafp-2, 0x1.bc4de8f631bcfp-56},
    {0x1.32639636b2836p-2, -0x1.947070fc4aa84p-56},
    {0x1.37124cea4cdedp-2, -0x1.3376649b4fc09p-57},
    {0x1.3bbd3a0a1dcfbp-2, -0x1.a9f3c8bc9672ep-56},
    {0x1.406463b1b0449p-2, 0x1.d6cbcd10948cdp-56},
    {0x1.4507cfedd4fc4p-2, -0x1.aca97d800ce47p-56},
    {0x1.49a784bcd1b8bp-2, -0x1.b6d40900b2502p-62},
    {0x1.4e43880e8fb6ap-2, -0x1.10a38f4e9157ep-60},
    {0x1.52dbdfc4c96b3p-2, 0x1.f73d83987f26dp-56},
    {0x1.577091b3378cbp-2, -0x1.3be1f94c4fb1dp-56},
    {0x1.5c01a39fbd688p-2, -0x1.817fd3b7d7e5dp-56},
    {0x1.608f1b42948aep-2, -0x1.a43fc62b7e690p-56},
    {0x1.6518fe4677ba7p-2, -0x1.add8712376167p-58},
    {0x1.699f5248cd4b8p-2, 0x1.a3152150d2dbfp-56},
    {0x1.6e221cd9d0cdep-2, 0x1.5e35482d13dc1p-56},
    {0x1.72a1637cbc183p-2, -0x1.af2c99ad757fep-56},
    {0x1.771d2ba7efb3cp-2, -0x1.b90132aeddb58p-58},
    {0x1.7b957ac51aac4p-2, 0x1.5d8dbf4fb7319p-56},
    {0x1.800a563161c54p-2, 0x1.9575b04fa6fbdp-57},
    {0x1.847bc33d8618ep-2, -0x1.c1fb5888d7850p-57},
    {0x1.88e9c72e0b226p-2, -0x1.6d266d6cdc959p-56},
    {0x1.8d54673b5c372p-2, -0x1.530bdb6949302p-56},
    {0x1.91bba891f1709p-2, -0x1.2d352bea51e59p-56},
    {0x1.961f90527409cp-2, -0x1.cc298a148e6cap-56},
    {0x1.9a802391e232fp-2, 0x1.a5db68721ca61p-57},
    {0x1.9edd6759b25e0p-2, -0x1.dc938c18e544dp-56},
    {0x1.a33760a7f6051p-2, -0x1.8a0efca1a184fp-56},
    {0x1.a78e146f7bef4p-2, 0x1.4a0816a5c2512p-56},
    {0x1.abe18797f1f49p-2, -0x1.e5b8daaa73a43p-58},
    {0x1.b031befe06434p-2, 0x1.99805b0aec3bbp-56},
    {0x1.b47ebf73882a1p-2, -0x1.6fae441c09d76p-56},
    {0x1.b8c88dbf8867ap-2, -0x1.a3288a7d1dafcp-56},
    {0x1.bd0f2e9e79031p-2, -0x1.52ef4c737fba5p-56},
    {0x1.c152a6c24cae6p-2, -0x1.fed1ada5a6bddp-57},
    {0x1.c592fad295b56p-2, 0x1.f9fb952bbbcccp-56},
    {0x1.c9d02f6ca47b4p-2, -0x1.6401c2e2bc1efp-57},
    {0x1.ce0a4923a587dp-2, -0x1.b517ae88c2fd3p-57},
    {0x1.d2414c80bf27dp-2, 0x1.4856fb52a53d2p-56},
    {0x1.d6753e032ea0fp-2, -0x1.c141e66faaaadp-62},
    {0x1.daa6222064fb9p-2, 0x1.274a5715611b7p-62},
    {0x1.ded3fd442364cp-2, 0x1.3aec658457c41p-56},
    {0x1.e2fed3d097298p-2, 0x1.be44aae7442abp-59},
    {0x1.e726aa1e754d2p-2, 0x1.8a33c25e8e226p-59},
    {0x1.eb4b847d15bcep-2, 0x1.4f9727980f5edp-56},
    {0x1.ef6d67328e220p-2, 0x1.f47806a0e4105p-56},
    {0x1.f38c567bcc541p-2, -0x1.780e41697a095p-57},
    {0x1.f7a8568cb06cfp-2, -0x1.8f3673ffdd785p-57},
    {0x1.fbc16b902680ap-2, 0x1.1d46ccc53c278p-57},
    {0x1.ffd799a83ff9bp-2, -0x1.18ce032f41d1ep-56},
    {0x1.01f57277264e0p-1, -0x1.b9a81085cd3b3p-58},
};
// clang-format on

// The Taylor coefficient 1/n! as double-double.
constexpr DoubleDouble InverseFactorial(int n) {
  // Divides 1 by 2, 3, ... n in turn, so n = 3 gives 1/2 and then 1/6. For n = 0 and n = 1 the
  // loop does not run and the result is the correct 1. The divisors are small integers and
  // therefore exact in hi alone.
  DoubleDouble c{1, 0};
  for (int k = 2; k <= n; ++k) c = c / DoubleDouble{static_cast<double>(k), 0};
  return c;
}

// 2^f - 1 for |f| <= 1/2. f = j/256 + r with |r| <= 1/512, and
//   2^f - 1 = (2^(j/256) - 1) + 2^(j/256) x (e^x - 1),  x = r ln2,
//   e^x - 1 = x + x^2/2 + x^3/6 + ... + x^7/5040 (|x| < 0.00136),
// leaving under 2^-80. x and x^2/2 are formed in double-double, the rest
// (below 2^-21 of the sum) in double precision: the result is within some
// 2^-74 of its size, a sixty-fourth of an extended ulp.
DoubleDouble TwoToTheFractionMinusOne(DoubleDouble f) {
  // Picks the table node nearest to f. Multiplying by 256 is exact, and |f| <= 1/2 keeps j within
  // -128..128, so that j + 128 stays within the 257 entries; a larger f would read outside the
  // table. For f = 0.3, f x 256 is 76.8, j is 77 and r becomes 0.3 - 0.30078125 = -0.00078125.
  const double j = dd::NearestInteger(f.hi * 256);
  // Adding f.lo here keeps the low bits of f in play: when f.hi lies exactly on a node the
  // difference is 0 and r is f.lo alone.
  const DoubleDouble r = dd::TwoSum(f.hi - j / 256, f.lo);  // f.hi - j/256 is exact (Sterbenz)
  // Only the product of the two high parts needs to be exact. The cross terms are added in plain
  // double on the next line, and r.lo x kLn2.lo is left out because it lies below the last bits of
  // the pair.
  DoubleDouble x = dd::TwoProduct(r.hi, kLn2.hi);
  x.lo += r.hi * kLn2.lo + r.lo * kLn2.hi;
  // h stands in for x in the series. What x.lo adds is put back to first order where e.lo is
  // summed, and in the terms from x^3 on it is too small to matter.
  const double h = x.hi;
  // Plain double reciprocals of the factorials suffice here, because they only scale the tail,
  // whose relative error is reduced by the tail's small share of the sum.
  constexpr double c3 = 1.0 / 6, c4 = 1.0 / 24, c5 = 1.0 / 120, c6 = 1.0 / 720, c7 = 1.0 / 5040;
  // The terms from x^3/6 to x^7/5040, with h^3 factored out and the rest evaluated from the
  // innermost, smallest term outwards.
  const double tail = h * h * h * (c3 + h * (c4 + h * (c5 + h * (c6 + h * c7))));
  // The square is kept exact because x^2/2 is still large enough for its rounding error to show in
  // the result. Halving both parts afterwards costs nothing.
  const DoubleDouble square = dd::TwoProduct(h, h);
  // TwoSum keeps the rounding error of x + x^2/2 in e.lo, and the next line has to add to it, not
  // overwrite it.
  DoubleDouble e = dd::TwoSum(h, square.hi * 0.5);
  // Collects everything too small for e.hi. With x = h + l, x^2/2 is h^2/2 + h l + l^2/2: the
  // first term comes from the exact square, h l is the h * x.lo here, and l^2/2 is negligible.
  e.lo += x.lo + square.lo * 0.5 + h * x.lo + tail;
  // (T - 1) + e + (T - 1) e with T = 2^(j/256).
  const DoubleDouble t = kTwoToTheJ256MinusOne[static_cast<int>(j) + 128];
  // (T - 1) x e as a high part with its exact error, to which the cross terms are added. The
  // product of the two low parts is dropped as too small.
  DoubleDouble product = dd::TwoProduct(t.hi, e.hi);
  product.lo += t.hi * e.lo + t.lo * e.hi;
  // The large parts are added first and each rounding error is kept for the last line. The sum
  // cannot cancel badly: away from j = 0, |T - 1| is at least 0.0027 while |e| stays below
  // 0.00136, so at least about half of it remains. At j = 0 the table entry is 0 and the result is
  // e itself, which keeps full relative precision for tiny f.
  const DoubleDouble first = dd::TwoSum(t.hi, e.hi);
  const DoubleDouble second = dd::TwoSum(first.hi, product.hi);
  // All the leftovers are summed in plain double and folded in once. QuickTwoSum is enough because
  // they are tiny beside second.hi, and it restores the form hi + lo that ToExtended relies on.
  // For f = 0 every term is 0, so 2^0 comes out as exactly 1.
  return dd::QuickTwoSum(second.hi, first.lo + second.lo + t.lo + e.lo + product.lo);
}

// log2(x) for a positive normal x. x = 2^k m with m in [sqrt(1/2), sqrt(2)),
// c = j/256 the node nearest to m, and
//   ln(m / c) = 2 atanh(s) = 2 (s + s^3/3 + ... + s^7/7),
//   s = (m - c) / (m + c),  |s| < 0.0014,
// leaving under 2^-78. s is formed in double-double, the rest (below 2^-19
// of the sum) in double precision: ln(m / c) is within some 2^-73 of its
// size, and the sum with k + log2(c) is far closer still.
DoubleDouble Log2(DoubleDouble x) {
  // The exponent is read from the bits of the high part, which only works for a normal number:
  // zero and subnormals have a zero exponent field that does not give their size.
  const auto bits = BitCast<std::uint64_t>(x.hi);
  // Bits 52 to 62 hold the exponent plus 1023. For x = 10 the unbiased exponent is 3, and scaling
  // by 2^-3 below gives m = 1.25.
  int k = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  const double unscale = PowerOfTwo(-k);
  // Both halves are scaled by the same power of two, so their bits, and their relation to each
  // other, stay as they were.
  DoubleDouble m{x.hi * unscale, x.lo * unscale};
  // Folding the upper part of [1, 2) down centres m on 1 and keeps |log2(m)| to about 1/2, so that
  // k and log2(m) cannot cancel. For x = 0.999 the exponent is -1 and m is 1.998; without this
  // step the result would be -1 + 0.99856, losing leading digits. With it, k is 0 and m is 0.999.
  // For x = 3, m = 1.5 becomes 0.75 and k becomes 2.
  if (m.hi > 0x1.6a09e667f3bcdp+0) {  // sqrt(2) rounded
    m = {m.hi * 0.5, m.lo * 0.5};
    ++k;
  }
  // With m between sqrt(1/2) and sqrt(2), m x 256 runs from about 181.02 to 362.04, so j lies in
  // 181..362 and the index j - kFirstLogNode stays inside the table. Changing the fold above or
  // the table's first node means checking this range again.
  const double j = dd::NearestInteger(m.hi * 256);
  // Exact, being a small integer divided by a power of two; the exact differences and products
  // below depend on that.
  const double c = j / 256;
  // Numerator m - c (m.hi - c is exact, Sterbenz) and denominator m + c.
  const double numerator = m.hi - c;
  // The sum of m.hi and c can need more bits than a double has. TwoSum keeps the remainder, and
  // m.lo joins it on the next line to form the low part of m + c.
  const DoubleDouble denominator = dd::TwoSum(m.hi, c);
  const double denominatorLow = denominator.lo + m.lo;
  // s = (numerator + m.lo) / denominator, the quotient's error term
  // from the exact product q x denominator.hi.
  const double q = numerator / denominator.hi;
  // q is a rounded quotient. Its product with the divisor is formed exactly, so that the remainder
  // on the next line is real information about the error of q and not rounding noise.
  const DoubleDouble qd = dd::TwoProduct(q, denominator.hi);
  // First-order correction of q: what is left of m - c after taking away q x (m + c), divided by
  // the leading divisor. The subtraction of qd.hi goes first because it nearly cancels the
  // numerator; adding the small terms earlier would round them away. When m.hi equals c, q is 0
  // and this reduces to m.lo / denominator.hi, so the low part of m still counts.
  const double sLow = (((numerator - qd.hi) - qd.lo) + m.lo - q * denominatorLow) / denominator.hi;
  // From here on q alone represents s: sLow is far too small to influence the cubic and higher
  // terms.
  const double s2 = q * q;
  // 2 (s^3/3 + s^5/5 + s^7/7), nested in s^2. The leading 2 s is left out because it needs the
  // extra precision and is added with its correction below.
  const double tail = 2 * q * s2 * (1.0 / 3 + s2 * (1.0 / 5 + s2 * (1.0 / 7)));
  // QuickTwoSum requires the first operand to be the larger or 0. That holds here: a nonzero q
  // stems from a difference of at least one ulp of m.hi, whereas m.lo is at most half an ulp, and
  // the tail is tiny beside 2 q.
  const DoubleDouble lnRatio = dd::QuickTwoSum(2 * q, 2 * sLow + tail);
  // Adds from left to right, the exponent and table value before the small remainder. For x = 10
  // that is 3 + 0.32193 (entry 320 - 181 = 139) with a remainder of 0. For x near 1 both k and the
  // table entry for j = 256 are 0, so the result is the remainder alone with its full relative
  // precision, and x = 1 gives exactly 0.
  return DoubleDouble{static_cast<double>(k), 0} + kLog2OfJ256[static_cast<int>(j) - kFirstLogNode] + lnRatio * kLog2E;
}

// sqrt(v) for a positive v. The double square root is correctly rounded on
// every IEEE target; one Newton step in double-double,
//   sqrt(v) = s + (v - s^2) / (2 s),
// takes it to some 105 bits.
DoubleDouble SquareRoot(DoubleDouble v) {
  // v must not be 0: s would be 0 and the correction below 0 / 0. The public callers return early
  // for that input.
  const double s = std::sqrt(v.hi);
  // The error of s^2 is visible only because TwoProduct is exact; a plain s * s would round away
  // the very digits that the correction is made of. For v = 2, s is slightly too large and the
  // correction is about -9.7e-17.
  return DoubleDouble{s, 0} + (v - dd::TwoProduct(s, s)) / DoubleDouble{2 * s, 0};
}

// sin and cos by their Taylor series in double-double for |x| <= 1.4: the
// terms to x^33 and x^32 leave under 2^-100.
constexpr int kSineTerms = 17;

// (-1)^n / (2n + offset)! for n = 0 .. kSineTerms - 1: offset 1 for the
// sine, 0 for the cosine.
struct TaylorCoefficients {
  // c[n] belongs to x^(2n). In the sine's table one factor x is taken out of the series, so both
  // tables start with 1 and share one evaluation loop.
  DoubleDouble c[kSineTerms];
};
// Runs at compile time for the two tables below, so the double-double divisions in
// InverseFactorial cost nothing at run time.
constexpr TaylorCoefficients AlternatingInverseFactorials(int offset) {
  TaylorCoefficients t{};
  for (int n = 0; n < kSineTerms; ++n) {
    // For n = 1 this is 1/3! = 1/6 with offset 1 and 1/2! = 1/2 with offset 0, both negated on the
    // next line because n is odd. The last entry, n = 16, uses 33! or 32!.
    const DoubleDouble c = InverseFactorial(2 * n + offset);
    t.c[n] = n % 2 == 0 ? c : -c;
  }
  return t;
}
constexpr TaylorCoefficients kSineCoefficients = AlternatingInverseFactorials(1);
constexpr TaylorCoefficients kCosineCoefficients = AlternatingInverseFactorials(0);

// sum of c[n] x^(2n), by Horner's scheme in x^2.
DoubleDouble EvenSeries(const TaylorCoefficients& t, DoubleDouble x) {
  // Squaring once lets the loop advance two powers of x per step.
  const DoubleDouble x2 = x * x;
  // Starts at the smallest coefficient and works towards c[0] = 1, so the dominant term is added
  // last and the errors made among the tiny terms hardly reach the sum. The start index and the
  // loop's first index both follow kSineTerms.
  DoubleDouble p = t.c[kSineTerms - 1];
  for (int n = kSineTerms - 2; n >= 0; --n) p = t.c[n] + x2 * p;
  return p;
}

// Multiplying by x at the end, instead of summing odd powers, keeps the relative precision for
// tiny x and returns 0 for x = 0. The argument is not reduced by multiples of pi, so the bound on
// |x| is up to the caller.
DoubleDouble Sine(DoubleDouble x) { return x * EvenSeries(kSineCoefficients, x); }
// Within the series' range the cosine stays well above 0, about 0.17 at 1.4, which matters to
// AsinExtended because it divides by it.
DoubleDouble Cosine(DoubleDouble x) { return EvenSeries(kCosineCoefficients, x); }

}  // namespace

// Splits x into an integer i and a remainder f, gets 2^f from the table-based kernel and
// multiplies by 2^i. For x = 2.3, i is 2 and f is 0.3, 2^0.3 is about 1.2311, and the result is
// about 4.9246.
Extended Exp2Extended(Extended x) {
  // Rounding to nearest, not down, is what keeps |f| <= 1/2 and with it the table index in range.
  // Ties may go either way, since the table has entries for both ends.
  const std::int64_t i = RoundHalfEven(x);
  // The subtraction is done in extended, before the split into two doubles, so f carries all the
  // bits of x that remain below the integer.
  const Extended f = x - Extended(i);  // exact, |f| <= 1/2
  // The 1 is added only after the conversion. 2^f - 1 is below 1/2 in size, so rounding it to
  // extended costs at most a quarter ulp of the sum, and the addition then brings the result to
  // between sqrt(1/2) and sqrt(2).
  Extended r = ToExtended(TwoToTheFractionMinusOne(ToDoubleDouble(f))) + 1;
  // Scaling by 2^i is exact while the result stays normal, which it does
  // far beyond the engine's range (2^-1100 at the smallest).
  int k = static_cast<int>(i);
  while (k < -1000) r *= Extended(PowerOfTwo(-1000)), k += 1000;
  while (k > 1000) r *= Extended(PowerOfTwo(1000)), k -= 1000;
  // The loops have brought k into -1000..1000, inside the range for which PowerOfTwo can build a
  // double. An exponent of -1100, beyond a normal double, is applied as 2^-1000 in the loop and
  // 2^-100 here.
  return r * Extended(PowerOfTwo(k));
}

// Uses e^x = 2^(x log2(e)), so the range and the splitting are those of Exp2Extended. For x = 1
// the exponent is 1.4427, which becomes 2^1 times 2^0.4427, or 2 x 1.35914 = 2.71828.
Extended ExpExtended(Extended x) {
  return Exp2Extended(x * 1.442695040888963407359924681001892137L);  // log2(e)
}

// Uses x^y = 2^(y log2(x)), so x must be 0 or a positive number in the normal double range; a
// negative base is outside the method even for an integer y.
Extended PowExtended(Extended x, Extended y) {
  // Zero has no logarithm and would give Log2 a meaningless exponent. The answer is 0 whatever y
  // is, y = 0 included, which differs from std::pow.
  if (x == 0) return 0;
  // The product is formed in double-double and rounded to extended only as the final exponent,
  // because an absolute error in the exponent becomes a relative error in the power. For x = 8 and
  // y = 0.5, Log2 gives 3, the exponent is 1.5, and Exp2Extended returns 2^2 x 2^-0.5, about
  // 2.8284.
  return Exp2Extended(ToExtended(ToDoubleDouble(y) * Log2(ToDoubleDouble(x))));
}

// Forms x^1.5 as x sqrt(x), which avoids the logarithm and exponential of PowExtended; x = 4 gives
// 4 x 2 = 8. x must not be negative.
Extended PowThreeHalves(Extended x) {
  // Keeps 0 away from SquareRoot, whose correction step would divide 0 by 0.
  if (x == 0) return 0;
  const DoubleDouble v = ToDoubleDouble(x);
  // The root stays in double-double until it has been multiplied by v, so the result is rounded to
  // extended once instead of twice.
  return ToExtended(v * SquareRoot(v));
}

Extended SqrtExtended(Extended x) {
  // Checked only in builds where assert is active; with NDEBUG defined the caller alone is
  // responsible for the sign.
  assert(x >= 0 && "the square root of a number not below 0");
  // Zero passes the assertion but not SquareRoot's division by 2 s, so it is answered here.
  if (x == 0) return 0;
  return ToExtended(SquareRoot(ToDoubleDouble(x)));
}

Extended LogExtended(Extended x) {
  // Zero is refused here, unlike in SqrtExtended, because there is no finite value to return for
  // it.
  assert(x > 0 && "the logarithm of a positive number");
  // Scaling log2(x) by ln 2 while still in double-double adds no visible error. Log2 is relatively
  // accurate around 1, so small logarithms keep their precision too.
  return ToExtended(Log2(ToDoubleDouble(x)) * kLn2);
}

// Meant for |x| up to about 1.4, the range of the series behind Sine; larger angles have to be
// reduced by the caller.
Extended SinExtended(Extended x) { return ToExtended(Sine(ToDoubleDouble(x))); }

// Inverts Sine numerically instead of using a series of its own, so its precision is that of Sine
// and Cosine. The result lies in -pi/2..pi/2 and has the sign of x.
Extended AsinExtended(Extended x) {
  // Newton's method on sin(y) = x from y = x: sin is concave on [0, pi/2],
  // so the iterates rise monotonically to the root (and fall for x < 0),
  // quadratically near it. Twelve steps reach the double-double limit from
  // |x| = 0.99.
  const DoubleDouble target = ToDoubleDouble(x);
  // Starting at x puts the first iterate on the near side of the root, since |asin(x)| >= |x|. For
  // x = 0 the start is already the answer and every correction is 0.
  DoubleDouble y = target;
  // Each step adds the remaining error in the sine divided by its slope. For x = 0.5 the first
  // step gives 0.5 + (0.5 - 0.479426) / 0.877583 = 0.523444, against pi/6 = 0.523599. The count is
  // fixed, with no convergence test, and belongs to |x| up to 0.99: towards 1 the slope tends to 0
  // and the steps gain less.
  for (int step = 0; step < 12; ++step) y = y + (target - Sine(y)) / Cosine(y);
  return ToExtended(y);
}

}  // namespace velmora
