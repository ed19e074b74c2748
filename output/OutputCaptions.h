#pragma once
// Captions that the output windows and the printed report share.

namespace kestrin {

// The names of the twelve transport velocities, 1 to 12 (0 unused).
inline constexpr const char* kTransportVelocityNames[13] = {"",
                                                            "Air side air-water MTC",
                                                            "Water side air-water MTC",
                                                            "Rain rate",
                                                            "Aerosol dry deposition velocity",
                                                            "Soil air phase diffusion MTC",
                                                            "Soil water phase diffusion MTC",
                                                            "Soil air boundary layer MTC",
                                                            "Sediment-water MTC",
                                                            "Sediment deposition velocity",
                                                            "Sediment resuspension velocity",
                                                            "Soil water runoff rate",
                                                            "Soil solids runoff rate"};

}  // namespace kestrin
