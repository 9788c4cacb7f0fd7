// The start-up program: the least a Java program can do, so that its wall time and peak memory
// are those of the virtual machine starting and stopping.
public class Hello {
    public static void main(String[] args) {
        System.out.println("Hello, world!");
    }
}
