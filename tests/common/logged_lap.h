#pragma once
// A few corners of a club circuit driven by the example "Track Car With Sensors", as its data
// logger would record them ten times a second: the car's path and speed from a simple lap
// simulation (grip, braking and power limits), and from them the engine speed, pedals, steering
// and the chassis motion of each end (dive under braking, squat under power, roll in the corners).
// The shipped logged files are made from these samples (logged_lap_test.cpp), with the travel
// sensors' readings that the program's own analysis gives for each end's motion; the tests that
// play those files compare what the animation finds with the motion here.
//
// Units as the examples use them: feet and seconds for the path, mph for road speed, inches for
// dive and sensor travel, degrees for roll, inches of rack travel for the steering.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kv::test {

struct LapSample {
    double time = 0;      // s
    double distance = 0;  // ft from the start
    double x = 0, y = 0;  // the track map, ft
    double speed = 0;     // mph
    double rpm = 0;
    double latG = 0;          // positive in a left-hand corner
    double longG = 0;         // positive under power
    double brake = 0;         // percent
    double throttle = 0;      // percent
    double steer = 0;         // rack travel, positive in a left-hand corner
    double dive[2] = {0, 0};  // by end (front, rear): positive lowers the chassis
    double roll[2] = {0, 0};  // by end: positive lowers the right side (a left-hand corner)
};

inline std::vector<LapSample> LoggedLap() {
    constexpr double kG = 32.174;         // ft/s^2
    constexpr double kMph = 1.4667;       // ft/s per mph
    constexpr double kGrip = 1.15;        // lateral and braking limit, g
    constexpr double kWheelbase = 8.0;    // ft
    constexpr double kSteeringArm = 5.8;  // in: rack travel = arm x sin(road-wheel angle)
    constexpr double kUndersteer = 1.2;   // degrees of road-wheel angle per g
    constexpr double kDt = 0.1;           // ten samples a second
    constexpr double kDs = 0.5;           // ft, the path's resolution

    // The course: straights (radius 0) and corners (radius ft, signed: positive turns left, and
    // the angle turned, degrees).
    struct Piece {
        double length;  // straight: ft; corner: degrees
        double radius;
    };
    const Piece course[] = {
        {360, 0},                           // the end of the main straight
        {165, -65},                         // a tight right-hand hairpin
        {520, 0},   {80, 260},              // a fast left-hand sweeper
        {260, 0},   {55, -160}, {60, 150},  // a right-left chicane
        {420, 0},
    };
    std::vector<double> curvature;  // 1/ft at each kDs, signed
    for (const Piece& p : course) {
        const double length = p.radius == 0 ? p.length : std::abs(p.radius) * p.length * 3.14159265358979 / 180;
        const int n = static_cast<int>(length / kDs);
        for (int i = 0; i < n; ++i) curvature.push_back(p.radius == 0 ? 0.0 : 1.0 / p.radius);
    }
    const std::size_t n = curvature.size();

    // The fastest speed at each point: the corners' grip, then power forward and braking backward.
    auto power = [&](double v) { return std::min(0.55, 30.0 / std::max(v / kMph, 1.0)) * kG; };  // ft/s^2
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = curvature[i] == 0 ? 1e9 : std::sqrt(kGrip * 0.95 * kG / std::abs(curvature[i]));
    v[0] = std::min(v[0], 95 * kMph);
    for (std::size_t i = 1; i < n; ++i)
        v[i] = std::min(v[i], std::sqrt(v[i - 1] * v[i - 1] + 2 * power(v[i - 1]) * kDs));
    for (std::size_t i = n - 1; i-- > 0;)
        v[i] = std::min(v[i], std::sqrt(v[i + 1] * v[i + 1] + 2 * kGrip * 0.9 * kG * kDs));

    // The state every kDt along the path, the accelerations eased as a chassis takes them.
    std::vector<LapSample> lap;
    double t = 0, x = 0, y = 0, heading = 0, nextSample = 0;
    double latG = 0, longG = 0;
    const double ease = 1 - std::exp(-kDt / 0.15);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double dt = 2 * kDs / (v[i] + v[i + 1]);
        if (t >= nextSample - 1e-9) {
            nextSample += kDt;
            LapSample s;
            s.time = std::round(t * 10) / 10;
            s.distance = i * kDs;
            s.x = x;
            s.y = y;
            s.speed = v[i] / kMph;
            const double targetLong = (v[i + 1] - v[i]) / dt / kG;
            const double targetLat = v[i] * v[i] * curvature[i] / kG;
            if (lap.empty()) {
                latG = targetLat;
                longG = targetLong;
            }
            latG += (targetLat - latG) * ease;
            longG += (targetLong - longG) * ease;
            s.latG = latG;
            s.longG = longG;
            s.brake = longG < -0.05 ? std::min(100.0, -longG / kGrip * 100) : 0;
            s.throttle = longG > 0.02 ? std::min(100.0, longG * kG / power(v[i]) * 100) : (s.brake > 0 ? 0 : 22);
            // The engine in the lowest gear that keeps it under 7200 rpm.
            const double gears[] = {118, 86, 66, 53, 44};  // rpm per mph
            s.rpm = 0;
            for (double g : gears) {
                s.rpm = g * s.speed;
                if (s.rpm <= 7200) break;
            }
            s.rpm = std::max(s.rpm, 2500.0);
            const double wheel = (kWheelbase * curvature[i] * 180 / 3.14159265358979) + kUndersteer * latG;
            s.steer = kSteeringArm * std::sin(wheel / 57.2958);
            // Dive under braking at the front and squat under power at the rear, each end rising
            // as the other goes down; a ripple of the road surface; roll with the cornering force.
            const double bump = 0.04 * std::sin(s.distance / 9.0) + 0.025 * std::sin(s.distance / 3.7);
            s.dive[0] = 0.75 * -longG + bump;
            s.dive[1] = 0.45 * longG + 0.6 * bump;
            s.roll[0] = 1.25 * latG;
            s.roll[1] = 1.15 * latG;
            lap.push_back(s);
        }
        t += dt;
        heading += curvature[i] * kDs;
        x += std::cos(heading) * kDs;
        y += std::sin(heading) * kDs;
    }
    return lap;
}

}  // namespace kv::test
